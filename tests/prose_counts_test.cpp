// The counts that the user's documents write in words follow the catalogue: the README, both
// manual pages, the software centres' metainfo and the package's description say how many skill
// lines, professions and attributes the sheet has, and list the professions by name. A line, a
// profession or an attribute added to the core fails here until the prose says so.
#include "catalogue.h"
#include "profession.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace feuille {
namespace {

    // Where each document is written; the manual pages and the metainfo are filled in by CMake,
    // which leaves these counts as written.
    const std::vector<std::string> kDocuments { "README.md", "packaging/feuille.6.in",
        "packaging/feuille.fr.6.in", "packaging/org.example.feuille.metainfo.xml.in",
        "packaging/CMakeLists.txt" };

    std::string read(const std::string& document)
    {
        std::ifstream in(std::string(FEUILLE_SOURCE_DIR) + "/" + document);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // A count written as a number or in words, English or French.
    int countOf(const std::string& written)
    {
        static const std::map<std::string, int> words { { "one", 1 }, { "un", 1 }, { "une", 1 },
            { "two", 2 }, { "deux", 2 }, { "three", 3 }, { "trois", 3 }, { "four", 4 },
            { "quatre", 4 }, { "five", 5 }, { "cinq", 5 }, { "six", 6 }, { "seven", 7 },
            { "sept", 7 }, { "eight", 8 }, { "huit", 8 }, { "nine", 9 }, { "neuf", 9 },
            { "ten", 10 }, { "dix", 10 } };
        const auto word = words.find(written);
        return word != words.end() ? word->second : std::stoi(written);
    }

    constexpr const char* kCount
        = R"((\d+|one|un|une|two|deux|three|trois|four|quatre|five|cinq|six|seven|sept|eight|huit|nine|neuf|ten|dix))";

    struct Counted {
        const char* what;
        std::regex phrase; // the count, then what it counts
        int catalogue;
    };

    TEST(Documents, WriteTheCataloguesCounts)
    {
        const std::vector<Counted> counted {
            { "skill lines",
                std::regex(std::string(kCount)
                    + R"(\s+(skill lines|skills|lignes de compétences|compétences))"),
                kSkillLineCount },
            { "professions", std::regex(std::string(kCount) + R"(\s+professions)"),
                kProfessionCount },
            { "attributes", std::regex(std::string(kCount) + R"(\s+(attributes|attributs))"),
                kAttributeCount },
        };
        for (const std::string& document : kDocuments) {
            const std::string text = read(document);
            ASSERT_FALSE(text.empty()) << document << " cannot be read";
            for (const Counted& c : counted)
                for (auto m = std::sregex_iterator(text.begin(), text.end(), c.phrase);
                     m != std::sregex_iterator(); ++m)
                    EXPECT_EQ(countOf((*m)[1]), c.catalogue)
                        << document << " says \"" << m->str() << "\": the catalogue has "
                        << c.catalogue << " " << c.what;
            // Each of them says how many skill lines there are: a wording this test no longer
            // recognises would otherwise go unchecked.
            EXPECT_TRUE(std::regex_search(text, counted.front().phrase))
                << document << " no longer writes the skill lines' count as this test reads it";
        }
    }

    // Where a document lists the professions, from Bushi on, it names every one.
    TEST(Documents, ListEveryProfession)
    {
        for (const std::string& document : kDocuments) {
            const std::string text = read(document);
            for (std::size_t at = text.find("Bushi, "); at != std::string::npos;
                 at = text.find("Bushi, ", at + 1)) {
                const std::string list = text.substr(at, text.find_first_of(").", at) - at);
                for (const ProfessionInfo& p : kProfessions) {
                    if (p.profession != Profession::None) {
                        EXPECT_NE(list.find(p.name), std::string::npos)
                            << document << " lists \"" << list << "\" without " << p.name;
                    }
                }
            }
        }
    }

} // namespace
} // namespace feuille

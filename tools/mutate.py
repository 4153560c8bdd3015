#!/usr/bin/python3
"""The project's mutation run over core/.

Each change is one point of the core's source made wrong on purpose: an integer literal one up
or one down, a relational, arithmetic or logical operator turned to its neighbour, a name in a
table row (an enum value, a constant standing for one, a caste) turned to the next name of its
kind, or the boundary between two bands of a ladder moved by one (the end of one row and the
start of the next together, as a maintainer moves it). Every change is built in one of several copies of the tree and run against core_tests and
session_tests, then, if they all pass, against the window tests. A change that every test lets
through is a place where the program could be wrong without any test saying so, unless it is
listed in tools/mutate-equivalents.txt as one that changes nothing the program does.

`make mutate` runs it; `tools/mutate.py --help` lists the options (a subset, a listing, the patch
of one change). Python 3's standard library only.
"""

import argparse
import concurrent.futures
import difflib
import filecmp
import fnmatch
import hashlib
import json
import os
import queue
import re
import shutil
import subprocess
import sys
import threading
import time
from dataclasses import dataclass, field

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
EQUIVALENTS = os.path.join("tools", "mutate-equivalents.txt")

# ---------------------------------------------------------------------------------------------
# Reading C++: tokens with their place, comments and preprocessor lines left out.

PUNCTUATORS = sorted(
    """>>= <<= <=> ->* ... :: -> .* ++ -- << >> <= >= == != && || += -= *= /= %= &= |= ^= ##
    { } [ ] ( ) ; : , . ? ~ ! + - * / % ^ & | = < > #""".split(),
    key=len,
    reverse=True,
)
STRING_PREFIXES = {"u8", "u", "U", "L", "R", "u8R", "uR", "UR", "LR"}
KEYWORDS = set(
    """alignas alignof and asm auto bool break case catch char char8_t char16_t char32_t class
    co_await co_return co_yield concept const consteval constexpr constinit const_cast continue
    decltype default delete do double dynamic_cast else enum explicit export extern false float
    for friend goto if inline int long mutable namespace new noexcept not nullptr operator or
    private protected public register reinterpret_cast requires return short signed sizeof
    static static_assert static_cast struct switch template this thread_local throw true try
    typedef typeid typename union unsigned using virtual void volatile wchar_t while""".split()
)
# Keywords after which a value may stand, so that a following + - * is unary.
TYPE_KEYWORDS = {"auto", "bool", "char", "const", "double", "float", "int", "long", "short",
                 "signed", "unsigned", "void", "volatile"}
CAST_KEYWORDS = {"static_cast", "const_cast", "reinterpret_cast", "dynamic_cast", "template"}


@dataclass
class Token:
    kind: str  # id, num, str, chr, op
    text: str
    start: int  # offset in the file
    line: int  # from 1


def tokenize(src):
    tokens = []
    i, n, line = 0, len(src), 1
    at_line_start = True
    while i < n:
        c = src[i]
        if c == "\n":
            line += 1
            i += 1
            at_line_start = True
            continue
        if c in " \t\r\f\v":
            i += 1
            continue
        if src.startswith("//", i):
            while i < n and src[i] != "\n":
                i += 1
            continue
        if src.startswith("/*", i):
            end = src.find("*/", i + 2)
            end = n if end < 0 else end + 2
            line += src.count("\n", i, end)
            i = end
            continue
        if c == "#" and at_line_start:
            # A preprocessor line, with its continuations: nothing in it is mutated.
            while i < n and src[i] != "\n":
                if src[i] == "\\" and i + 1 < n and src[i + 1] == "\n":
                    line += 1
                    i += 1
                i += 1
            continue
        at_line_start = False
        start, start_line = i, line
        if c.isalpha() or c == "_":
            while i < n and (src[i].isalnum() or src[i] == "_"):
                i += 1
            word = src[start:i]
            if word in STRING_PREFIXES and i < n and src[i] in "\"'":
                i = skip_quoted(src, i, raw=word.endswith("R"))
                tokens.append(Token("str" if src[start + len(word)] == '"' else "chr",
                                    src[start:i], start, start_line))
            else:
                tokens.append(Token("id", word, start, start_line))
        elif c.isdigit() or (c == "." and i + 1 < n and src[i + 1].isdigit()):
            i += 1
            while i < n:
                if src[i] in "eEpP" and i + 1 < n and src[i + 1] in "+-":
                    i += 2
                elif src[i].isalnum() or src[i] in "_.":
                    i += 1
                elif src[i] == "'" and i + 1 < n and src[i + 1].isalnum():
                    i += 1  # a digit separator
                else:
                    break
            tokens.append(Token("num", src[start:i], start, start_line))
        elif c in "\"'":
            i = skip_quoted(src, i, raw=False)
            tokens.append(Token("str" if c == '"' else "chr", src[start:i], start, start_line))
        else:
            op = next((p for p in PUNCTUATORS if src.startswith(p, i)), c)
            i += len(op)
            tokens.append(Token("op", op, start, start_line))
        line += src.count("\n", start, i)
    return tokens


def skip_quoted(src, i, raw):
    """The offset just past the quoted literal that starts at src[i]."""
    quote = src[i]
    if raw:
        open_paren = src.index("(", i)
        closing = ")" + src[i + 1:open_paren] + quote
        return src.index(closing, open_paren) + len(closing)
    i += 1
    while src[i] != quote:
        i += 2 if src[i] == "\\" else 1
    return i + 1


def template_brackets(tokens):
    """Indices of the < and > tokens (and >> closing two) that are template brackets."""
    brackets = set()
    allowed = {"::", ",", "*", "&", "(", ")", "[", "]", "<", ">", ">>", "."}
    for k, t in enumerate(tokens):
        if t.text != "<" or k in brackets or k == 0:
            continue
        before = tokens[k - 1]
        if before.kind != "id" or (before.text in KEYWORDS and before.text not in CAST_KEYWORDS):
            continue
        depth, parens, inner, j = 1, 0, [k], k + 1
        while j < len(tokens) and depth > 0:
            u = tokens[j]
            if u.kind == "op" and u.text not in allowed:
                break
            if u.kind in ("str", "chr"):
                break
            if u.text in "([":
                parens += 1
            elif u.text in ")]":
                parens -= 1
                if parens < 0:
                    break
            elif u.text == "<" and j > 0 and tokens[j - 1].kind == "id":
                depth += 1
                inner.append(j)
            elif u.text in (">", ">>") and parens == 0:
                closes = min(depth, len(u.text))
                depth -= closes
                inner.append(j)
            j += 1
        if depth == 0:
            brackets.update(inner)
    return brackets


def operand_ends(token, is_bracket):
    """True when `token` can end an operand, so that an operator after it is binary."""
    if token.kind in ("num", "str", "chr"):
        return True
    if token.kind == "id":
        return token.text not in KEYWORDS or token.text in ("this", "true", "false", "nullptr")
    return token.text in (")", "]") and not is_bracket


def looks_like_type(name):
    return bool(re.fullmatch(r"[A-Z][A-Za-z0-9]*[a-z][A-Za-z0-9]*(_t)?|[a-z0-9_]+_t", name))


# ---------------------------------------------------------------------------------------------
# The changes.

RELATIONAL = {"<": ["<=", ">="], "<=": ["<", ">"], ">": [">=", "<="], ">=": [">", "<"],
              "==": ["!="], "!=": ["=="]}
ARITHMETIC = {"+": ["-"], "-": ["+"], "*": ["/"], "/": ["*"], "%": ["*"],
              "+=": ["-="], "-=": ["+="], "*=": ["/="], "/=": ["*="]}
LOGICAL = {"&&": ["||"], "||": ["&&"], "!": [""]}


@dataclass
class Change:
    path: str  # relative to the tree, e.g. core/caste.cpp
    line: int
    start: int
    end: int
    before: str
    after: str
    kind: str
    # Where the change stands, independent of line numbers: the function (or table, struct)
    # around it, the text of its line, and which token `before` it is among those of the lines
    # with that text in that function (on a line that stands once: which of the line's own).
    context: str = ""
    source: str = ""  # the line as it stands, without its indentation
    occurrence: int = 1
    # A change of several places at once (a moved boundary: the end of one band and the start of
    # the next) lists each as (start, end, after); before and after then read "END/START".
    parts: list = field(default_factory=list)

    def key(self):
        return (self.path, self.context, self.source, self.before, self.after, self.occurrence)

    def change_text(self):
        where = f" in {self.context}" if self.context else ""
        return f"{self.before} -> {self.after or '(removed)'} #{self.occurrence}{where}"

    def title(self):
        return f"{self.path}:{self.line}: {self.change_text()}"

    def edits(self):
        """Every (start, end, after) of the change, in the order they stand in the file."""
        return self.parts or [(self.start, self.end, self.after)]

    def apply(self, text):
        for start, end, after in reversed(self.edits()):
            text = text[:start] + after + text[end:]
        return text


def integer_value(literal):
    """(value, rebuild) for an integer literal, rebuild(v) writing v in the literal's base,
    case and suffix; None for a floating literal."""
    text = literal.replace("'", "")
    m = re.fullmatch(r"(0[xX])([0-9a-fA-F]+)([uUlLzZ]*)|(0[bB])([01]+)([uUlLzZ]*)|"
                     r"(0[0-7]*|[1-9][0-9]*)([uUlLzZ]*)", text)
    if not m:
        return None
    if m.group(1):
        digits, suffix = m.group(2), m.group(3)
        upper = digits.upper() == digits
        return int(digits, 16), lambda v: m.group(1) + (f"{v:X}" if upper else f"{v:x}") + suffix
    if m.group(4):
        return int(m.group(5), 2), lambda v: m.group(4) + f"{v:b}" + m.group(6)
    digits, suffix = m.group(7), m.group(8)
    if len(digits) > 1 and digits.startswith("0"):
        return int(digits, 8), lambda v: f"0{v:o}" + suffix
    return int(digits), lambda v: str(v) + suffix


@dataclass
class Names:
    """The names a table row may hold, in the order their kinds declare them."""
    enums: dict = field(default_factory=dict)  # enum name or alias -> its values in order
    constants: dict = field(default_factory=dict)  # constant -> (enum, value) it stands for
    castes: list = field(default_factory=list)  # caste names as texts, in the order drawn
    caste_constants: dict = field(default_factory=dict)  # constant -> its caste text


def neighbour(values, value):
    k = values.index(value)
    return values[k + 1] if k + 1 < len(values) else values[k - 1] if k > 0 else None


def split_top(tokens, lo, hi, brackets):
    """(first, last) token index ranges between lo and hi split at commas outside every bracket."""
    parts, depth, begin = [], 0, lo
    for j in range(lo, hi):
        t = tokens[j].text
        if t in ("(", "[", "{") or (t == "<" and j in brackets):
            depth += 1
        elif t in (")", "]", "}") or (t == ">" and j in brackets):
            depth -= 1
        elif t == ">>" and j in brackets:
            depth -= 2
        elif t == "," and depth == 0:
            parts.append((begin, j))
            begin = j + 1
    if begin < hi:
        parts.append((begin, hi))
    return parts


def brace_pairs(tokens):
    pairs, stack = {}, []
    for k, t in enumerate(tokens):
        if t.text == "{":
            stack.append(k)
        elif t.text == "}" and stack:
            pairs[stack.pop()] = k
    return pairs


def table_rows(tokens, pairs):
    """Brace groups that are elements of a braced list: the rows of the tables."""
    return [(o, c) for o, c in pairs.items() if o > 0 and tokens[o - 1].text in ("{", ",")]


def gather_names(files):
    """Reads the kinds of names from the source itself: every enum and its values, the
    constants defined as one enum value, and the castes (the texts of the `caste` members of
    table rows, with the constants that hold them)."""
    names = Names()
    members = {}  # struct -> its data members in order
    parsed = []
    for _, text in files:
        tokens = tokenize(text)
        parsed.append((tokens, template_brackets(tokens), brace_pairs(tokens)))
    for tokens, brackets, pairs in parsed:
        texts = [t.text for t in tokens]
        for k, t in enumerate(texts):
            if t == "enum":
                j = k + 1 + (texts[k + 1] in ("class", "struct"))
                name = texts[j]
                while texts[j] not in ("{", ";"):
                    j += 1
                if texts[j] == "{":
                    parts = split_top(tokens, j + 1, pairs[j], brackets)
                    values = [tokens[a].text for a, _ in parts]
                    names.enums[name] = values
            elif t == "using" and texts[k + 2:k + 3] == ["="] and texts[k + 4:k + 5] == [";"]:
                names.enums.setdefault(texts[k + 3], None)
                names.enums[texts[k + 1]] = ("alias", texts[k + 3])
            elif t == "struct" and tokens[k + 1].kind == "id" and texts[k + 2] == "{":
                members[texts[k + 1]] = struct_members(tokens, k + 2, pairs[k + 2], brackets)
            elif t == "constexpr" and k + 8 < len(texts):
                # constexpr T NAME = f(Enum::Value);
                m = texts[k + 3:k + 10]
                if (m[0] == "=" and m[2] == "(" and m[4] == "::" and m[6] == ")"
                        and m[5:] and texts[k + 10:k + 11] == [";"]):
                    names.constants[texts[k + 2]] = (m[3], m[5])
    for name, value in list(names.enums.items()):
        if isinstance(value, tuple):
            names.enums[name] = names.enums.get(value[1])
    names.enums = {k: v for k, v in names.enums.items() if v}
    names.constants = {k: v for k, v in names.constants.items()
                       if v[0] in names.enums and v[1] in names.enums[v[0]]}

    # The castes: each table of a struct with a `caste` member gives the texts in that column.
    for tokens, brackets, pairs in parsed:
        for o, c in pairs.items():
            row_type = table_type(tokens, o, brackets)
            if row_type not in members or "caste" not in members[row_type]:
                continue
            column = members[row_type].index("caste")
            for ro, rc in table_rows(tokens, pairs):
                if o + 1 < ro < c and enclosing(pairs, ro) == o + 1:
                    parts = split_top(tokens, ro + 1, rc, brackets)
                    if column < len(parts) and parts[column][1] - parts[column][0] == 1:
                        t = tokens[parts[column][0]]
                        if t.kind == "str" and t.text not in names.castes:
                            names.castes.append(t.text)
    for tokens, _, _ in parsed:
        for k in range(len(tokens) - 3):
            if (tokens[k].kind == "id" and tokens[k + 1].text == "="
                    and tokens[k + 2].text in names.castes and tokens[k + 3].text == ";"):
                names.caste_constants[tokens[k].text] = tokens[k + 2].text
    return names


def enclosing(pairs, index):
    """The opening brace of the innermost group around `index`."""
    best = None
    for o, c in pairs.items():
        if o < index < c and (best is None or o > best):
            best = o
    return best


def table_type(tokens, brace, brackets):
    """For `std::array<Row, N> name { {` at `brace` (the outer brace), Row; else None."""
    if brace + 1 >= len(tokens) or tokens[brace + 1].text != "{":
        return None
    j = brace - 1
    if j < 1 or tokens[j].kind != "id":
        return None
    j -= 1
    if tokens[j].text != ">" or j not in brackets:
        return None
    depth = 0
    while j > 0:
        if tokens[j].text == ">" and j in brackets:
            depth += 1
        elif tokens[j].text == "<" and j in brackets:
            depth -= 1
            if depth == 0:
                break
        j -= 1
    if tokens[j - 1].text == "array" and tokens[j + 1].kind == "id":
        return tokens[j + 1].text
    return None


def struct_members(tokens, open_brace, close_brace, brackets):
    """The data members of a struct, in order (member functions left out)."""
    members, j = [], open_brace + 1
    while j < close_brace:
        end, depth, function = j, 0, False
        while end < close_brace:
            text = tokens[end].text
            if text == ";" and depth == 0:
                break
            if text == "(":
                function = function or depth == 0
                depth += 1
            elif text == "{":
                depth += 1
            elif text in (")", "}"):
                depth -= 1
                if text == "}" and depth == 0 and function:
                    break  # the end of a member function's body
            end += 1
        texts = [t.text for t in tokens[j:end]]
        if texts and not function and texts[0] not in ("using", "friend", "static", "enum",
                                                        "struct", "class", "typedef"):
            for lo, hi in split_top(tokens, j, end, brackets):
                stop = next((m for m in range(lo, hi) if tokens[m].text in ("=", "{", "[")), hi)
                if stop > lo and tokens[stop - 1].kind == "id":
                    members.append(tokens[stop - 1].text)
        j = end + 1
    return members


def changes_of_file(path, text, names):
    tokens = tokenize(text)
    brackets = template_brackets(tokens)
    pairs = brace_pairs(tokens)
    in_row = set()
    for o, c in table_rows(tokens, pairs):
        in_row.update(range(o + 1, c))
    lines = text.split("\n")
    changes = []

    def add(k, after, kind):
        t = tokens[k]
        changes.append(Change(path, t.line, t.start, t.start + len(t.text), t.text, after, kind))

    for k, t in enumerate(tokens):
        before = tokens[k - 1] if k > 0 else None
        after_token = tokens[k + 1] if k + 1 < len(tokens) else None
        if t.kind == "num":
            parsed = integer_value(t.text)
            if parsed is None or pure_specifier(tokens, k):
                continue
            value, write = parsed
            unsigned = "u" in t.text.lower() or "0x" in t.text.lower() or "0b" in t.text.lower()
            for v in (value - 1, value + 1):
                if v >= 0:
                    add(k, write(v), "literal")
                elif not unsigned:
                    glued = t.start > 0 and text[t.start - 1] in "+-"
                    add(k, "(-1)" if glued else "-1", "literal")
        elif t.kind == "op":
            if before is not None and before.text == "operator":
                continue
            binary = before is not None and operand_ends(before, k - 1 in brackets)
            if t.text in RELATIONAL and k not in brackets:
                for a in RELATIONAL[t.text]:
                    add(k, a, "relational")
            elif t.text in ARITHMETIC and (binary or "=" in t.text):
                if t.text == "*" and declarator(before, after_token, k + 1 in brackets):
                    continue
                for a in ARITHMETIC[t.text]:
                    add(k, a, "arithmetic")
            elif t.text in ("&&", "||") and binary:
                add(k, LOGICAL[t.text][0], "logical")
            elif t.text == "!" and not binary:
                add(k, "", "logical")
        elif k in in_row:
            qualified = before is not None and before.text == "::"
            if qualified and k >= 2 and tokens[k - 2].text in names.enums:
                values = names.enums[tokens[k - 2].text]
                if t.text in values and (n := neighbour(values, t.text)):
                    add(k, n, "name")
            elif t.kind == "id" and not qualified and before.text not in (".", "->"):
                if t.text in names.constants:
                    enum, value = names.constants[t.text]
                    others = {v: c for c, (e, v) in names.constants.items() if e == enum}
                    order = [v for v in names.enums[enum] if v in others]
                    n = neighbour(order, value)
                    if n:
                        add(k, others[n], "name")
                elif t.text in names.caste_constants:
                    n = neighbour(names.castes, names.caste_constants[t.text])
                    if n:
                        holders = [c for c, v in names.caste_constants.items() if v == n]
                        add(k, holders[0] if holders else n, "name")
            elif t.kind == "str" and t.text in names.castes:
                n = neighbour(names.castes, t.text)
                if n:
                    add(k, n, "name")

    changes.extend(boundary_changes(path, tokens, pairs, brackets))

    contexts = token_contexts(tokens)
    same_text = {}  # (context, line text, token text) -> the starts of those tokens, in order
    for k, t in enumerate(tokens):
        same_text.setdefault((contexts[k], lines[t.line - 1].strip(), t.text), []).append(t.start)
    index_of = {t.start: k for k, t in enumerate(tokens)}
    for ch in changes:
        ch.context = contexts[index_of[ch.start]]
        ch.source = lines[ch.line - 1].strip()
        token = tokens[index_of[ch.start]].text
        ch.occurrence = 1 + same_text[(ch.context, ch.source, token)].index(ch.start)
    changes.sort(key=lambda ch: ch.start)
    return changes


def boundary_changes(path, tokens, pairs, brackets):
    """The bands of a ladder, `{ a, b, ... }, { b + 1, c, ... }`: two rows of one table, the
    first's second column an integer literal and the next's first column the integer after it.
    Their boundary moves one down and one up, both literals together, as an edit of the ladder
    makes it; a change of one literal alone leaves a gap or an overlap, which the ladder's own
    checks refuse."""
    opening = {c: o for o, c in pairs.items()}
    rows = dict(table_rows(tokens, pairs))
    changes = []

    def literal(part):
        lo, hi = part
        if hi - lo != 1 or tokens[lo].kind != "num":
            return None
        parsed = integer_value(tokens[lo].text)
        return (tokens[lo], *parsed) if parsed else None

    for o2, c2 in sorted(rows.items()):
        if o2 < 2 or tokens[o2 - 1].text != "," or tokens[o2 - 2].text != "}":
            continue
        o1 = opening.get(o2 - 2)
        if o1 not in rows:
            continue
        first = split_top(tokens, o1 + 1, o2 - 2, brackets)
        second = split_top(tokens, o2 + 1, c2, brackets)
        if len(first) < 2 or not second:
            continue
        end, start = literal(first[1]), literal(second[0])
        if not end or not start or start[1] != end[1] + 1:
            continue
        (t1, v1, write1), (t2, v2, write2) = end, start
        for d in (-1, 1):
            if v1 + d < 0:
                continue
            a1, a2 = write1(v1 + d), write2(v2 + d)
            changes.append(Change(path, t1.line, t1.start, t1.start + len(t1.text),
                                  f"{t1.text}/{t2.text}", f"{a1}/{a2}", "boundary",
                                  parts=[(t1.start, t1.start + len(t1.text), a1),
                                         (t2.start, t2.start + len(t2.text), a2)]))
    return changes


def token_contexts(tokens):
    """For each token, the name of what holds it: the innermost function, table or struct, and
    at namespace scope the declaration it stands in (a table's name and type, a constant, a
    static_assert, a function's signature), else the namespace ("" at file scope)."""
    declared = declaration_names(tokens)
    contexts, stack = [], []  # stack: per open brace, (the name inside it, whether a namespace)
    for k, t in enumerate(tokens):
        outer = stack[-1] if stack else ("", True)
        if t.text == "{":
            if namespace_brace(tokens, k):
                stack.append((brace_name(tokens, k) or outer[0], True))
            else:
                # A brace without a name of its own (a row, a lambda, an initialiser) takes the
                # declaration it opens in at namespace scope, else the name around it.
                name = brace_name(tokens, k) or (declared[k] if outer[1] else None)
                stack.append((name or outer[0], False))
        elif t.text == "}" and stack:
            stack.pop()
        name, at_namespace = stack[-1] if stack else ("", True)
        if t.text == "{" and stack and not at_namespace:
            contexts.append(name)
        else:
            contexts.append((declared[k] if at_namespace else None) or name)
    return contexts


def namespace_brace(tokens, k):
    """Whether tokens[k] opens a namespace: `namespace {` or `namespace name {`."""
    return (k > 0 and tokens[k - 1].text == "namespace") or (
        k > 1 and tokens[k - 2].text == "namespace" and tokens[k - 1].kind == "id")


def declaration_names(tokens):
    """For each token at namespace scope, the name its declaration declares (None elsewhere and
    where it declares none): the name before the declaration's first `=`, `(` or `{`, with its
    class ("Worked::given"), `operator+`, or `static_assert`."""
    names = [None] * len(tokens)
    depth, start = 0, 0  # depth of the braces open since namespace scope
    k = 0
    while k < len(tokens):
        t = tokens[k]
        if depth == 0 and t.text == "{" and namespace_brace(tokens, k):
            start = k + 1
        elif t.text == "{":
            depth += 1
        elif t.text == "}":
            if depth == 0:
                start = k + 1  # a namespace closes
            else:
                depth -= 1
                if depth == 0:
                    # A body or a table ends its declaration, unless a `;` or `(` follows.
                    following = tokens[k + 1].text if k + 1 < len(tokens) else ";"
                    if following not in (";", ")", ","):
                        name_declaration(tokens, names, start, k + 1)
                        start = k + 1
        elif t.text == ";" and depth == 0:
            name_declaration(tokens, names, start, k + 1)
            start = k + 1
        k += 1
    return names


def name_declaration(tokens, names, begin, end):
    """Names tokens[begin:end], one declaration at namespace scope."""
    parens = 0
    for j in range(begin, end):
        text = tokens[j].text
        if text in ("=", "{") or (text == "(" and parens == 0):
            name = declared_name(tokens, begin, j)
            if name:
                for i in range(begin, end):
                    names[i] = name
            return
        parens += {"(": 1, ")": -1}.get(text, 0)


def declared_name(tokens, begin, j):
    """The name declared just before tokens[j], within tokens[begin:j]."""
    i = j - 1
    if i < begin:
        return None
    if tokens[i].text == "static_assert":
        return "static_assert"
    if tokens[i].kind == "op" and i > begin and tokens[i - 1].text == "operator":
        return "operator" + tokens[i].text
    if tokens[i].kind != "id" or tokens[i].text in KEYWORDS:
        return None
    if i - 2 >= begin and tokens[i - 1].text == "::" and tokens[i - 2].kind == "id":
        return f"{tokens[i - 2].text}::{tokens[i].text}"
    return tokens[i].text


def brace_name(tokens, k):
    """The function whose body opens at tokens[k], or the table, struct or namespace; None for
    a block, a lambda or a row, which take the name around them."""
    j = k - 1
    while j >= 0 and tokens[j].text in ("const", "override", "noexcept", "final", "mutable"):
        j -= 1
    if j < 0:
        return None
    while tokens[j].text == ")":
        depth = 0
        while j >= 0:
            depth += {")": 1, "(": -1}.get(tokens[j].text, 0)
            if depth == 0:
                break
            j -= 1
        name = tokens[j - 1] if j > 0 else None
        if name is None or name.kind != "id" or name.text in KEYWORDS:
            return None
        if j > 2 and tokens[j - 2].text in (":", ",") and tokens[j - 3].text == ")":
            j -= 3  # a member initialiser: the constructor's name stands before the list
            continue
        if j > 2 and tokens[j - 2].text == "::" and tokens[j - 3].kind == "id":
            return f"{tokens[j - 3].text}::{name.text}"
        return name.text
    # A class, struct, union or enum: the name after its keyword. Any other `name {` is a braced
    # initialiser (`Band { 1, 2 }`, `std::string l { s }`), which takes the name around it.
    i = j
    while i >= 0 and tokens[i].text not in (";", "{", "}", "(", ")", "="):
        if tokens[i].text in ("struct", "class", "union", "enum"):
            after = next((tk for tk in tokens[i + 1:k] if tk.kind == "id" and tk.text not in KEYWORDS),
                         None)
            return after.text if after else None
        i -= 1
    return None


def pure_specifier(tokens, k):
    """The 0 of `virtual void f() = 0;`, which no other number may replace."""
    return (tokens[k].text == "0" and 2 <= k < len(tokens) - 1 and tokens[k - 1].text == "="
            and tokens[k + 1].text == ";" and tokens[k - 2].text in (")", "const", "override"))


def declarator(before, after, after_is_bracket):
    """True for the * of a pointer type (`const Row* row`, `cast<Sheet*>`), not a product."""
    if before.kind == "id" and before.text in TYPE_KEYWORDS:
        return True
    if after is None or after.text in (")", ",", "&", "const") or after_is_bracket:
        return True
    return before.kind == "id" and looks_like_type(before.text) and after.kind == "id"


def core_sources(tree):
    core = os.path.join(tree, "core")
    return sorted(os.path.join("core", f) for f in os.listdir(core) if f.endswith((".cpp", ".h")))


def all_changes(tree, only=None):
    files = [(p, read(os.path.join(tree, p))) for p in core_sources(tree)]
    names = gather_names(files)
    changes = []
    for path, text in files:
        if only and not any(fnmatch.fnmatch(path, f) or fnmatch.fnmatch(os.path.basename(path), f)
                            for f in only):
            continue
        changes.extend(changes_of_file(path, text, names))
    return changes


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def write(path, text):
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


# ---------------------------------------------------------------------------------------------
# The list of equivalent changes.

# A change as the run prints it, `FILE:LINE: BEFORE -> AFTER #N in FUNCTION`; the list of
# equivalents writes it without the line.
CHANGE_TEXT = re.compile(r"\s*(\S+?)(?::(\d+))?: (.+?) -> (.*?)(?: #(\d+))?(?: in (\S+))?\s*")


@dataclass
class ChangeText:
    path: str
    line: int | None
    before: str
    after: str
    occurrence: int | None
    context: str


def parse_change_text(text):
    """The parts of a change's text, or None when it is not one."""
    m = CHANGE_TEXT.fullmatch(text)
    if not m:
        return None
    after = "" if m.group(4) == "(removed)" else m.group(4)
    return ChangeText(m.group(1), int(m.group(2)) if m.group(2) else None, m.group(3), after,
                      int(m.group(5)) if m.group(5) else None, m.group(6) or "")


@dataclass
class Equivalent:
    path: str
    before: str
    after: str
    occurrence: int
    context: str
    source: str
    reason: str
    at: int  # the entry's line in the file
    matched: int = 0

    def key(self):
        return (self.path, self.context, self.source, self.before, self.after, self.occurrence)


def read_equivalents(path):
    """Entries of three lines: `FILE: BEFORE -> AFTER #N in FUNCTION`, the source line indented, and
    `why: REASON` indented. A line number after FILE, as the run prints a change, is read and
    ignored. Lines starting with # and blank lines are skipped."""
    entries, pending = [], None
    if not os.path.exists(path):
        return entries
    for number, raw in enumerate(read(path).split("\n"), 1):
        if not raw.strip() or raw.startswith("#"):
            continue
        if not raw[0].isspace():
            t = parse_change_text(raw)
            if not t or t.occurrence is None:
                raise SystemExit(f"{path}:{number}: expected 'FILE: BEFORE -> AFTER #N'")
            pending = Equivalent(t.path, t.before, t.after, t.occurrence, t.context, None, None,
                                 number)
        elif pending is None:
            raise SystemExit(f"{path}:{number}: an indented line outside an entry")
        elif pending.source is None:
            pending.source = raw.strip()
        elif raw.strip().startswith("why:"):
            pending.reason = raw.strip()[4:].strip()
            entries.append(pending)
            pending = None
        else:
            raise SystemExit(f"{path}:{number}: expected 'why: REASON'")
    if pending is not None:
        raise SystemExit(f"{path}:{pending.at}: the entry has no 'why:' line")
    return entries


def printed_change(change, tag=""):
    """A change as the run prints a survivor: its title, then its line, which is also how it is
    entered in the list of equivalents, followed by `why: REASON`."""
    return f"{change.title()}{tag}\n    {change.source}"


# ---------------------------------------------------------------------------------------------
# Running the changes.

@dataclass
class Outcome:
    change: Change
    status: str  # refused, killed, killed-window, same-code, survived
    detail: str = ""
    seconds: float = 0.0


class Copy:
    """One copy of the tree under build/mutate/<n>, configured once and built incrementally."""

    def __init__(self, number, root, work):
        self.number = number
        self.src = os.path.join(work, str(number), "src")
        self.build = os.path.join(work, str(number), "build")
        self.root = root
        self.objects = {}  # object path -> digest at the start of the run

    def sync(self, files):
        """Copies the tree's files that differ, so that unchanged files keep their times."""
        for rel in files:
            source, target = os.path.join(self.root, rel), os.path.join(self.src, rel)
            if not os.path.isfile(source):
                continue
            if os.path.isfile(target) and filecmp.cmp(source, target, shallow=False):
                continue
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.copyfile(source, target)
            shutil.copymode(source, target)

    def configure(self):
        if os.path.exists(os.path.join(self.build, "build.ninja")):
            return
        # Optimised without debug information: builds quicker than the default preset, and an
        # object file then holds only code and data, so equal files mean the same program.
        run(["cmake", "-S", self.src, "-B", self.build, "-G", "Ninja",
             "-DCMAKE_BUILD_TYPE=RelWithDebInfo", "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -DNDEBUG",
             "-DFEUILLE_WERROR=ON", "-DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST"],
            check=True)

    def make(self, targets, jobs=1):
        started = time.time()
        result = run(["ninja", "-C", self.build, f"-j{jobs}"] + targets)
        return result, started

    def digest_objects(self):
        self.objects = {p: digest(p) for p in self.object_files()}

    def object_files(self):
        found = []
        for top, _, names in os.walk(self.build):
            found.extend(os.path.join(top, n) for n in names if n.endswith(".o"))
        return found

    def rebuilt_same(self, since):
        """True when every object file rebuilt since `since` equals its state at the start."""
        for p in self.object_files():
            if os.path.getmtime(p) >= since and digest(p) != self.objects.get(p):
                return False
        return True


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha1(f.read()).hexdigest()


def run(command, check=False, timeout=None, env=None, cwd=None):
    try:
        result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                text=True, errors="replace", timeout=timeout, env=env, cwd=cwd,
                                start_new_session=True)
    except subprocess.TimeoutExpired as e:
        return subprocess.CompletedProcess(command, "timeout", e.stdout or "")
    if check and result.returncode != 0:
        sys.exit(f"failed: {' '.join(command)}\n{result.stdout}")
    return result


@dataclass
class Program:
    name: str  # the test's
    target: str  # the program's target
    path: str  # relative to the build folder
    env: dict
    args: list = field(default_factory=list)
    timeout: float = 60.0


def test_programs(copy):
    """The window tests: ctest's tests whose program lies in tests/window, each with its
    arguments and environment (one program may run as several tests)."""
    listing = run(["ctest", "--test-dir", copy.build, "--show-only=json-v1"], check=True)
    programs = []
    for test in json.loads(listing.stdout)["tests"]:
        command = test.get("command") or []
        if not command or f"{os.sep}tests{os.sep}window{os.sep}" not in command[0]:
            continue
        env = {}
        for prop in test.get("properties", []):
            if prop["name"] == "ENVIRONMENT":
                env.update(v.split("=", 1) for v in prop["value"])
        path = os.path.relpath(command[0], copy.build)
        programs.append(Program(test["name"], os.path.basename(path), path, env, command[1:]))
    return programs


def targets(programs):
    """The targets that build `programs`, each once."""
    return list(dict.fromkeys(p.target for p in programs))


def clean_environment():
    env = {k: v for k, v in os.environ.items() if not k.startswith("FEUILLE_")}
    env["QT_QPA_PLATFORM"] = "offscreen"
    return env


def run_programs(copy, programs, env):
    """None when every program passes, else what failed."""
    for p in programs:
        result = run([os.path.join(copy.build, p.path)] + p.args, timeout=p.timeout,
                     env={**env, **p.env}, cwd=copy.build)
        if result.returncode == "timeout":
            return f"{p.name}: timed out after {p.timeout:.0f} s"
        if result.returncode != 0:
            code = result.returncode
            how = f"signal {-code}" if code < 0 else f"exit {code}"
            failed = re.search(r"^\[  FAILED  \] (\S+)|^FAIL!  : (\S+)", result.stdout, re.M)
            which = f", {failed.group(1) or failed.group(2)}" if failed else ""
            return f"{p.name}: {how}{which}"
    return None


def try_change(copy, change, original, core_programs, window_programs, env):
    started = time.time()
    target = os.path.join(copy.src, change.path)
    write(target, change.apply(original))
    try:
        result, since = copy.make(targets(core_programs))
        if result.returncode != 0:
            return Outcome(change, "refused", first_error(result.stdout), time.time() - started)
        same = copy.rebuilt_same(since)
        if not same:
            failure = run_programs(copy, core_programs, env)
            if failure:
                return Outcome(change, "killed", failure, time.time() - started)
        result, since = copy.make(targets(window_programs))
        if result.returncode != 0:
            return Outcome(change, "refused", first_error(result.stdout), time.time() - started)
        if same and copy.rebuilt_same(since):
            return Outcome(change, "same-code", "", time.time() - started)
        failure = run_programs(copy, window_programs, env)
        if failure:
            return Outcome(change, "killed-window", failure, time.time() - started)
        return Outcome(change, "survived", "", time.time() - started)
    finally:
        write(target, original)


def first_error(output):
    for line in output.split("\n"):
        if "error:" in line:
            return line.strip()[:200]
    return "the build failed"


def default_jobs():
    jobs = max(1, (os.cpu_count() or 2) // 2)
    try:
        with open("/proc/meminfo") as f:
            info = dict(line.split(":", 1) for line in f)
        available_gib = int(info["MemAvailable"].split()[0]) / (1024 * 1024)
        jobs = min(jobs, max(1, int(available_gib // 1.5)))  # a test object's compile, and a test
    except (OSError, KeyError, ValueError):
        pass
    return jobs


def tree_files(root):
    listing = subprocess.run(["git", "-C", root, "ls-files", "-co", "--exclude-standard", "-z"],
                             stdout=subprocess.PIPE, check=True)
    return [f for f in listing.stdout.decode().split("\0") if f and not f.startswith("build/")]


def mutate(args):
    began = time.time()
    changes = all_changes(ROOT, args.files)
    equivalents = read_equivalents(os.path.join(ROOT, EQUIVALENTS))
    by_key = {}
    for e in equivalents:
        by_key.setdefault(e.key(), []).append(e)
    if args.limit:
        changes = spread(changes, args.limit)
    if not changes:
        sys.exit("no change to make: check MUTATE_FILES")

    work = os.path.join(ROOT, "build", "mutate")
    jobs = max(1, min(args.jobs, len(changes)))
    copies = [Copy(n, ROOT, work) for n in range(jobs)]
    files = tree_files(ROOT)
    files_changed = len({c.path for c in changes})
    print(f"{len(changes)} changes over {files_changed} file{'s' if files_changed > 1 else ''}, "
          f"{jobs} copies in {os.path.relpath(work, ROOT)}", flush=True)

    core_programs = [Program(name, name, os.path.join("tests", name), {})
                     for name in ("core_tests", "session_tests")]
    env = clean_environment()

    def prepare(copy):
        copy.sync(files)
        copy.configure()
        result, _ = copy.make(targets(core_programs), jobs=args.build_jobs)
        if result.returncode != 0:
            sys.exit(f"the tree does not build in {copy.build}:\n{result.stdout[-3000:]}")
        return copy

    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        list(pool.map(prepare, copies))
    window_programs = test_programs(copies[0])

    def prepare_window(copy):
        result, _ = copy.make(targets(window_programs), jobs=args.build_jobs)
        if result.returncode != 0:
            sys.exit(f"the window tests do not build in {copy.build}:\n{result.stdout[-3000:]}")
        copy.digest_objects()

    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        list(pool.map(prepare_window, copies))

    # The unchanged tree must pass, and its times give the timeouts.
    for p in core_programs + window_programs:
        t = time.time()
        failure = run_programs(copies[0], [p], env)
        if failure:
            sys.exit(f"the unchanged tree fails: {failure}")
        p.timeout = max(10.0, 5 * (time.time() - t) + 5)
    print(f"ready after {time.time() - began:.0f} s; the unchanged tree passes", flush=True)

    # Work goes out in batches of one file's changes, so that a copy rebuilds few units.
    batches = queue.Queue()
    headers_first = sorted({c.path for c in changes}, key=lambda p: (not p.endswith(".h"), p))
    for path in headers_first:
        of_file = [c for c in changes if c.path == path]
        for k in range(0, len(of_file), 8):
            batches.put(of_file[k:k + 8])
    outcomes, lock = [], threading.Lock()
    stop = threading.Event()

    def work_on(copy):
        originals = {}
        while not stop.is_set():
            try:
                batch = batches.get_nowait()
            except queue.Empty:
                return
            for change in batch:
                if stop.is_set():
                    return
                if change.path not in originals:
                    originals[change.path] = read(os.path.join(copy.src, change.path))
                outcome = try_change(copy, change, originals[change.path], core_programs,
                                     window_programs, env)
                with lock:
                    outcomes.append(outcome)
                    done = len(outcomes)
                    if done % 50 == 0 or done == len(changes):
                        spent = time.time() - began
                        print(f"  {done}/{len(changes)} changes tried, {spent:.0f} s", flush=True)

    # The copies are told to stop before the pool waits for them: each then ends after the change
    # it is making, and puts its source back.
    pool = concurrent.futures.ThreadPoolExecutor(jobs)
    futures = [pool.submit(work_on, c) for c in copies]
    try:
        while not all(f.done() for f in futures):
            time.sleep(0.2)
        for f in futures:
            f.result()
    except KeyboardInterrupt:
        stop.set()
        print("stopping: the copies' sources are put back", flush=True)
        raise
    finally:
        pool.shutdown(wait=True)

    report(changes, outcomes, equivalents, by_key, args, time.time() - began)


def spread(changes, limit):
    """`limit` changes taken evenly over the list, so a quick try still visits every file."""
    if limit >= len(changes):
        return changes
    step = len(changes) / limit
    return [changes[int(k * step)] for k in range(limit)]


def report(changes, outcomes, equivalents, by_key, args, seconds):
    order = {id(c): k for k, c in enumerate(changes)}
    outcomes.sort(key=lambda o: order[id(o.change)])
    counts = {}
    survivors, listed, wrongly_listed = [], [], []
    for o in outcomes:
        entries = by_key.get(o.change.key(), [])
        for e in entries:
            e.matched += 1
        if o.status in ("survived", "same-code"):
            (listed if entries else survivors).append((o, entries))
        elif entries and o.status != "refused":
            wrongly_listed.append((o, entries))
        counts[o.status] = counts.get(o.status, 0) + 1

    made = len(outcomes)
    refused = counts.get("refused", 0)
    built = made - refused
    killed_core, killed_window = counts.get("killed", 0), counts.get("killed-window", 0)
    killed = killed_core + killed_window
    equivalent = len(listed)
    surviving = len(survivors)
    lines = []
    lines.append("")
    lines.append("Mutation run over core/")
    lines.append(f"  changes made            {made}")
    lines.append(f"  refused by the compiler {refused}")
    lines.append(f"  built                   {built}")
    lines.append(f"  killed by the tests     {killed}  (core_tests and session_tests "
                 f"{killed_core}, window tests {killed_window})")
    lines.append(f"  equivalent (listed)     {equivalent}")
    lines.append(f"  surviving               {surviving}")
    scored = built - equivalent
    if scored:
        lines.append(f"  score                   {100.0 * killed / scored:.1f} % of the built "
                     "changes that are not equivalent are killed")
    lines.append(f"  time                    {seconds // 60:.0f} min {seconds % 60:.0f} s")
    if survivors:
        lines.append("")
        lines.append(f"Surviving changes ({surviving}); [same code]: the built objects equal the "
                     "unchanged ones, so no test that runs can tell:")
        for o, _ in survivors:
            lines.append(printed_change(o.change, "  [same code]" if o.status == "same-code" else ""))
    if listed and args.verbose:
        lines.append("")
        lines.append(f"Equivalent changes ({equivalent}), as listed in {EQUIVALENTS}:")
        for o, entries in listed:
            lines.append(f"{o.change.title()}: {entries[0].reason}")
    elif listed:
        lines.append("")
        lines.append(f"Equivalent changes: {equivalent}, listed in {EQUIVALENTS} "
                     "(MUTATE_VERBOSE=1 lists them)")
    if wrongly_listed:
        lines.append("")
        lines.append("Listed as equivalent but killed by the tests (remove the entry):")
        for o, entries in wrongly_listed:
            lines.append(f"{EQUIVALENTS}:{entries[0].at}: {o.change.title()}: {o.detail}")
    whole = not args.files and not args.limit
    tried_files = {c.path for c in changes}
    stale = [e for e in equivalents
             if e.matched == 0 and (whole or e.path in tried_files and not args.limit)]
    if stale:
        lines.append("")
        lines.append("Stale entries, matching no change of this run (remove or update them):")
        for e in stale:
            where = f" in {e.context}" if e.context else ""
            lines.append(f"{EQUIVALENTS}:{e.at}: {e.path}: {e.before} -> {e.after or '(removed)'} "
                         f"#{e.occurrence}{where}")
    text = "\n".join(lines) + "\n"
    print(text, end="")
    out = os.path.join(ROOT, "build", "mutate", "report.txt")
    write(out, text + "\nEvery change:\n" + "".join(
        f"{o.status:13} {o.seconds:5.1f} s  {o.change.title()}  {o.detail}\n" for o in outcomes))
    print(f"(every change with its outcome: {os.path.relpath(out, ROOT)})")
    if survivors or wrongly_listed or (stale and whole):
        sys.exit(1)


# ---------------------------------------------------------------------------------------------

def find_change(written):
    t = parse_change_text(written)
    if not t or t.line is None:
        sys.exit("a change is written FILE:LINE: BEFORE -> AFTER #N in FUNCTION, as the run "
                 "prints it")
    changes = [c for c in all_changes(ROOT, [t.path])
               if (c.path, c.before, c.after) == (t.path, t.before, t.after)
               and (t.occurrence is None or c.occurrence == t.occurrence)]
    for c in changes:
        if c.line == t.line:
            return c
    # The line has moved since the change was printed: the one change of that kind in the same
    # function, table or struct, if there is one.
    elsewhere = [c for c in changes if c.context == t.context]
    if len(elsewhere) == 1:
        print(f"(now on line {elsewhere[0].line})", file=sys.stderr)
        return elsewhere[0]
    sys.exit(f"no such change: {written}")


def show(change, apply_it):
    path = os.path.join(ROOT, change.path)
    original = read(path)
    changed = change.apply(original)
    diff = difflib.unified_diff(original.splitlines(True), changed.splitlines(True),
                                "a/" + change.path, "b/" + change.path)
    sys.stdout.writelines(diff)
    if apply_it:
        write(path, changed)
        print(f"applied to {change.path}; `git checkout {change.path}` takes it back")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0],
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    env = os.environ.get
    parser.add_argument("--jobs", type=int, default=int(env("MUTATE_JOBS") or 0) or default_jobs(),
                        help="copies of the tree working at once (MUTATE_JOBS; default: half the "
                             "cores, fewer if memory is short)")
    parser.add_argument("--build-jobs", type=int, default=2,
                        help="compiles at once in each copy while it is first built")
    parser.add_argument("--files", nargs="*", default=(env("MUTATE_FILES") or "").split() or None,
                        help="only these core files: names or patterns, as text.cpp, core/caste*, "
                             "*.h (MUTATE_FILES)")
    parser.add_argument("--limit", type=int, default=int(env("MUTATE_LIMIT") or 0),
                        help="at most this many changes, spread over the files (MUTATE_LIMIT)")
    parser.add_argument("--verbose", action="store_true", default=bool(env("MUTATE_VERBOSE")),
                        help="list the equivalent changes too (MUTATE_VERBOSE=1)")
    parser.add_argument("--list", action="store_true", help="print the changes, build nothing")
    parser.add_argument("--show", metavar="CHANGE", help="print the patch of one change")
    parser.add_argument("--apply", metavar="CHANGE", help="make one change in the work tree")
    args = parser.parse_args()
    if args.show or args.apply:
        show(find_change(args.show or args.apply), bool(args.apply))
    elif args.list:
        changes = all_changes(ROOT, args.files)
        for c in changes:
            print(f"{c.title()}  [{c.kind}]\n    {c.source}")
        print(f"{len(changes)} changes")
    else:
        mutate(args)


if __name__ == "__main__":
    main()

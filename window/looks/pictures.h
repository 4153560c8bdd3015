// The sheet's decorative pictures and the program's icon, all drawn here with QPainter in
// logical coordinates, so they stay sharp at any device-pixel ratio.
#pragma once

#include <QIcon>
#include <QWidget>

enum class Motif {
    Landscape, // the framed picture beside the secondary abilities: a mountain at sunset
    Lantern, // the three small pictures of the footer
    Sword,
    Gate,
};

class Picture final : public QWidget {
public:
    Picture(Motif motif, bool framed, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Motif motif_;
    bool framed_;
};

// The window icon: a sheet of paper with a red sun on navy. feuille.svg is the same drawing.
QIcon FeuilleIcon();

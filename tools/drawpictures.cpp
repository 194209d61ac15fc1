// Draws the program's pictures: the start-up picture, the program icon and the tool-bar set.
// Usage: drawpictures <resources folder>
#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <cstdio>
#include <functional>

namespace
{

const QColor ink(40, 40, 40);

QPen line(const QColor& colour = ink, qreal width = 1.0)
{
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

QFont boldFont(int pixels)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

// A sheet of paper with written lines.
void sheet(QPainter& p, const QRectF& r, int lines, const QColor& paper = Qt::white)
{
    p.setPen(line());
    p.setBrush(paper);
    p.drawRect(r);
    p.setPen(line(QColor(90, 110, 160), 0.8));
    const qreal step = (r.height() - 3) / (lines + 1);
    for (int i = 1; i <= lines; ++i) {
        const qreal y = r.top() + 1.5 + i * step;
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
    }
}

// A hand seen from above, fingers pointing left and down, with its sleeve.
void hand(QPainter& p, QPointF at, qreal angle)
{
    p.save();
    p.translate(at);
    p.rotate(angle);
    p.setPen(line());
    p.setBrush(QColor(40, 90, 180));
    p.drawRect(QRectF(6, -3.5, 4, 7));
    QPainterPath palm;
    palm.moveTo(6, -3.5);
    palm.lineTo(-1, -4);
    palm.cubicTo(-5, -4, -5, -1.5, -1, -1.5);
    palm.lineTo(-4, -1);
    palm.cubicTo(-6, -0.5, -6, 2, -3, 1.8);
    palm.lineTo(-1, 2);
    palm.cubicTo(-2, 4, 2, 4.5, 6, 3.5);
    palm.closeSubpath();
    p.setBrush(QColor(246, 200, 160));
    p.drawPath(palm);
    p.restore();
}

// A pen, tip at the given point, lying at the given angle.
void pen(QPainter& p, QPointF tip, qreal angle)
{
    p.save();
    p.translate(tip);
    p.rotate(angle);
    p.setPen(line());
    p.setBrush(QColor(240, 200, 40));
    p.drawRect(QRectF(3, -1.5, 11, 3));
    QPainterPath nib;
    nib.moveTo(0, 0);
    nib.lineTo(3, -1.5);
    nib.lineTo(3, 1.5);
    nib.closeSubpath();
    p.setBrush(ink);
    p.drawPath(nib);
    p.restore();
}

void arrowHead(QPainter& p, QPointF tip, qreal angle, qreal size, const QColor& colour)
{
    p.save();
    p.translate(tip);
    p.rotate(angle);
    QPainterPath head;
    head.moveTo(0, 0);
    head.lineTo(-size, -size * 0.7);
    head.lineTo(-size, size * 0.7);
    head.closeSubpath();
    p.setPen(line(colour.darker(150), 0.8));
    p.setBrush(colour);
    p.drawPath(head);
    p.restore();
}

void disc(QPainter& p, const QColor& colour)
{
    QRadialGradient shade(QPointF(9, 8), 14);
    shade.setColorAt(0, colour.lighter(140));
    shade.setColorAt(1, colour.darker(120));
    p.setPen(line(colour.darker(170)));
    p.setBrush(shade);
    p.drawEllipse(QRectF(1.5, 1.5, 21, 21));
}

void letter(QPainter& p, const QRectF& r, const QString& text, int pixels, const QColor& colour)
{
    p.setFont(boldFont(pixels));
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, text);
}

void apri(QPainter& p)
{
    p.setPen(line());
    p.setBrush(QColor(200, 150, 40));
    QPainterPath back;
    back.moveTo(2, 20);
    back.lineTo(2, 8);
    back.lineTo(7, 8);
    back.lineTo(9, 10);
    back.lineTo(17, 10);
    back.lineTo(17, 20);
    back.closeSubpath();
    p.drawPath(back);
    QPainterPath flap;
    flap.moveTo(2, 20);
    flap.lineTo(6, 13);
    flap.lineTo(21, 13);
    flap.lineTo(17, 20);
    flap.closeSubpath();
    p.setBrush(QColor(250, 210, 90));
    p.drawPath(flap);
    QPainterPath arrow;
    arrow.moveTo(11, 9);
    arrow.cubicTo(11, 3, 17, 1, 20, 5);
    p.setPen(line(QColor(30, 140, 50), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arrow);
    arrowHead(p, QPointF(21.5, 8.5), 70, 4, QColor(50, 180, 70));
}

void salva(QPainter& p)
{
    QPainterPath body;
    body.moveTo(3, 3);
    body.lineTo(18, 3);
    body.lineTo(21, 6);
    body.lineTo(21, 21);
    body.lineTo(3, 21);
    body.closeSubpath();
    p.setPen(line());
    p.setBrush(QColor(50, 80, 170));
    p.drawPath(body);
    p.setBrush(QColor(200, 200, 210));
    p.drawRect(QRectF(7, 3, 10, 6));
    p.setBrush(QColor(50, 80, 170));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(13, 4, 2.5, 4));
    p.setPen(line());
    sheet(p, QRectF(6, 12, 12, 9), 2);
}

void elimina(QPainter& p)
{
    p.setPen(line());
    p.setBrush(QColor(150, 160, 165));
    QPainterPath bin;
    bin.moveTo(5, 7);
    bin.lineTo(19, 7);
    bin.lineTo(17.5, 22);
    bin.lineTo(6.5, 22);
    bin.closeSubpath();
    p.drawPath(bin);
    p.drawRoundedRect(QRectF(3.5, 4, 17, 3), 1, 1);
    p.drawRect(QRectF(10, 2, 4, 2));
    // Three arrows chasing each other round the middle of the bin.
    const QPointF centre(12, 14.5);
    const QColor green(30, 150, 60);
    p.setBrush(Qt::NoBrush);
    p.setPen(line(green, 1.4));
    for (int i = 0; i < 3; ++i) {
        const int start = 90 + i * 120;
        QPainterPath arc;
        arc.arcMoveTo(QRectF(centre.x() - 4, centre.y() - 4, 8, 8), start);
        arc.arcTo(QRectF(centre.x() - 4, centre.y() - 4, 8, 8), start, 80);
        p.drawPath(arc);
        arrowHead(p, arc.currentPosition(), -(start + 80) - 90, 2.5, green);
    }
}

void stampa(QPainter& p)
{
    sheet(p, QRectF(7, 2, 10, 9), 2);
    p.setPen(line());
    QLinearGradient body(0, 9, 0, 19);
    body.setColorAt(0, QColor(215, 215, 220));
    body.setColorAt(1, QColor(140, 140, 150));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(2, 9, 20, 9), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6, 16, 12, 6));
    p.setBrush(QColor(40, 200, 60));
    p.drawEllipse(QRectF(17, 11, 2.5, 2.5));
}

void dati(QPainter& p)
{
    for (int i = 0; i < 4; ++i)
        sheet(p, QRectF(2 + i, 18 - i * 2, 14, 4), 0);
    p.save();
    p.translate(10, 9);
    p.rotate(-12);
    sheet(p, QRectF(-6, -5, 12, 9), 2);
    p.restore();
    hand(p, QPointF(13, 9), -25);
}

void spese(QPainter& p)
{
    p.setPen(line());
    p.setBrush(QColor(70, 75, 85));
    p.drawRoundedRect(QRectF(4, 1.5, 16, 21), 2, 2);
    p.setBrush(QColor(170, 210, 150));
    p.drawRect(QRectF(6, 3.5, 12, 4.5));
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column) {
            p.setBrush(column == 2 && row == 3 ? QColor(230, 120, 40) : QColor(225, 225, 230));
            p.drawRect(QRectF(6 + column * 4.2, 10 + row * 3, 3.2, 2.2));
        }
}

void conduttore(QPainter& p)
{
    sheet(p, QRectF(5, 2, 15, 20), 5);
    p.setPen(line(ink, 1));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 6; ++i)
        p.drawEllipse(QRectF(3, 3 + i * 3.2, 4, 2));
    pen(p, QPointF(12, 16), -45);
}

void pagamenti(QPainter& p)
{
    disc(p, QColor(250, 215, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QRectF(7.5, 7.5, 2.5, 3.5));
    p.drawEllipse(QRectF(14, 7.5, 2.5, 3.5));
    p.setPen(line(ink, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(7, 14.5, 10, 7), 30 * 16, 120 * 16);
    p.drawLine(QPointF(6.5, 6), QPointF(10, 7)); // knitted brows
    p.drawLine(QPointF(17.5, 6), QPointF(14, 7));
}

void assemblea(QPainter& p)
{
    QPainterPath balloon;
    balloon.addRoundedRect(QRectF(2, 2, 20, 15), 6, 6);
    QPainterPath tail;
    tail.moveTo(6, 14);
    tail.lineTo(4, 22);
    tail.lineTo(12, 15);
    tail.closeSubpath();
    p.setPen(line());
    p.setBrush(Qt::white);
    p.drawPath(balloon.united(tail));
    letter(p, QRectF(2, 2, 20, 15), QStringLiteral("i"), 13, QColor(30, 70, 190));
}

void convocazione(QPainter& p)
{
    p.setPen(line());
    p.setBrush(QColor(255, 245, 150));
    p.drawRect(QRectF(2.5, 2.5, 19, 19));
    p.setBrush(QColor(220, 50, 40));
    p.drawRect(QRectF(2.5, 2.5, 19, 7));
    p.save();
    // Squeezed sideways so the four letters fit the header.
    p.scale(0.8, 1);
    letter(p, QRectF(2.5 / 0.8, 2.5, 19 / 0.8, 7), QStringLiteral("MEMO"), 7, Qt::white);
    p.restore();
    p.setPen(line(QColor(90, 110, 160), 0.8));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(5, 13 + i * 3), QPointF(19, 13 + i * 3));
}

void sentenze(QPainter& p)
{
    for (int i = 0; i < 3; ++i)
        sheet(p, QRectF(7 - i * 2.5, 2 + i * 2.5, 13, 17), 5);
}

void regolamento(QPainter& p)
{
    const QRectF cover(4, 2, 16, 20);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 30));
    p.drawRect(cover);
    // The marbling: a fixed scatter of pale blots.
    QRandomGenerator blots(1978);
    p.setBrush(QColor(235, 235, 230));
    for (int i = 0; i < 30; ++i) {
        const QPointF at(cover.left() + blots.bounded(16.0), cover.top() + blots.bounded(20.0));
        p.drawEllipse(at, 0.6 + blots.bounded(1.2), 0.4 + blots.bounded(0.8));
    }
    p.setPen(line());
    p.setBrush(Qt::NoBrush);
    p.drawRect(cover);
    p.setBrush(QColor(20, 20, 20));
    p.drawRect(QRectF(4, 2, 3, 20));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9.5, 6, 8, 5));
}

void modelli(QPainter& p)
{
    p.setPen(line());
    p.setBrush(QColor(255, 240, 140));
    p.drawRect(QRectF(2.5, 5, 15, 17));
    p.setBrush(QColor(150, 90, 50));
    p.drawRect(QRectF(2.5, 3, 15, 3));
    p.setPen(line(QColor(90, 110, 160), 0.8));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(4.5, 9 + i * 3), QPointF(15.5, 9 + i * 3));
    pen(p, QPointF(9, 16), -50);
    hand(p, QPointF(15, 14), -45);
}

void modelli6(QPainter& p)
{
    sheet(p, QRectF(3, 2, 15, 20), 0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(5, 4, 11, 2));
    for (int i = 0; i < 5; ++i)
        p.drawRect(QRectF(5, 8 + i * 2.6, i == 4 ? 6 : 11, 1.1));
    hand(p, QPointF(16, 16), -20);
}

void guida(QPainter& p)
{
    disc(p, QColor(40, 160, 60));
    letter(p, QRectF(1.5, 1.5, 21, 21), QStringLiteral("?"), 17, Qt::white);
}

void suggerimenti(QPainter& p)
{
    p.setPen(line(QColor(230, 180, 0), 1.2));
    for (int i = 0; i < 7; ++i) {
        p.save();
        p.translate(12, 9);
        p.rotate(-90 + (i - 3) * 35);
        p.drawLine(QPointF(8.5, 0), QPointF(11, 0));
        p.restore();
    }
    QRadialGradient glow(QPointF(11, 8), 8);
    glow.setColorAt(0, QColor(255, 255, 210));
    glow.setColorAt(1, QColor(255, 215, 40));
    p.setPen(line());
    p.setBrush(glow);
    QPainterPath bulb;
    bulb.moveTo(9.5, 17);
    bulb.cubicTo(9.5, 13, 5, 12, 5, 8.5);
    bulb.cubicTo(5, 4.5, 8, 2.5, 12, 2.5);
    bulb.cubicTo(16, 2.5, 19, 4.5, 19, 8.5);
    bulb.cubicTo(19, 12, 14.5, 13, 14.5, 17);
    bulb.closeSubpath();
    p.drawPath(bulb);
    p.setBrush(QColor(160, 160, 170));
    p.drawRect(QRectF(9.5, 17, 5, 4));
    p.drawLine(QPointF(9.5, 19), QPointF(14.5, 19));
    p.setBrush(ink);
    p.drawRect(QRectF(10.5, 21, 3, 1.5));
}

void supporto(QPainter& p)
{
    p.setPen(line());
    p.setBrush(QColor(200, 40, 40));
    QPainterPath base;
    base.moveTo(6, 12);
    base.lineTo(18, 12);
    base.lineTo(21, 21);
    base.lineTo(3, 21);
    base.closeSubpath();
    p.drawPath(base);
    p.drawRoundedRect(QRectF(3, 8, 18, 4), 2, 2);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(9, 14, 6, 5));
    // The ring.
    p.setPen(line(ink, 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(1, 1, 8, 8), 100 * 16, 70 * 16);
    p.drawArc(QRectF(15, 1, 8, 8), 10 * 16, 70 * 16);
    p.drawLine(QPointF(12, 1), QPointF(12, 5));
}

void informazioni(QPainter& p)
{
    disc(p, QColor(40, 90, 200));
    letter(p, QRectF(1.5, 1.5, 21, 21), QStringLiteral("i"), 16, Qt::white);
}

void controllo(QPainter& p)
{
    letter(p, QRectF(0, 2, 24, 11), QStringLiteral("ABC"), 10, QColor(20, 40, 120));
    QPainterPath tick;
    tick.moveTo(6, 16);
    tick.lineTo(10, 21);
    tick.lineTo(19, 12);
    p.setPen(line(QColor(30, 160, 50), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
}

void cancella(QPainter& p)
{
    p.setPen(line(Qt::black, 4));
    p.drawLine(QPointF(5, 5), QPointF(19, 19));
    p.drawLine(QPointF(19, 5), QPointF(5, 19));
}

void uscita(QPainter& p)
{
    p.setPen(line());
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(3, 2, 11, 20));
    QPainterPath door;
    door.moveTo(3, 2);
    door.lineTo(10, 4);
    door.lineTo(10, 23);
    door.lineTo(3, 22);
    door.closeSubpath();
    p.setBrush(QColor(170, 110, 50));
    p.drawPath(door);
    p.setBrush(QColor(240, 200, 60));
    p.drawEllipse(QRectF(7.5, 12, 1.6, 1.6));
    p.setPen(line(QColor(30, 150, 50), 2.5));
    p.drawLine(QPointF(12, 12), QPointF(19, 12));
    arrowHead(p, QPointF(23, 12), 0, 5, QColor(50, 180, 70));
}

// A block of flats scaled into the given rectangle, laid out on a 100 x 140 grid.
void building(QPainter& p, const QRectF& area, bool detailed)
{
    p.save();
    p.translate(area.topLeft());
    p.scale(area.width() / 100.0, area.height() / 140.0);
    const qreal stroke = detailed ? 1.0 : 1.6;

    QPainterPath roof;
    roof.moveTo(10, 30);
    roof.lineTo(50, 8);
    roof.lineTo(90, 30);
    roof.closeSubpath();
    p.setPen(line(QColor(90, 30, 20), stroke));
    p.setBrush(QColor(190, 70, 45));
    p.drawPath(roof);

    QLinearGradient wall(15, 0, 85, 0);
    wall.setColorAt(0, QColor(245, 215, 160));
    wall.setColorAt(1, QColor(215, 170, 110));
    p.setPen(line(QColor(110, 80, 50), stroke));
    p.setBrush(wall);
    p.drawRect(QRectF(15, 30, 70, 100));

    const int floors = detailed ? 5 : 3;
    const qreal floorHeight = 80.0 / floors;
    for (int floor = 0; floor < floors; ++floor) {
        const qreal top = 34 + floor * floorHeight;
        for (int column = 0; column < 3; ++column) {
            const QRectF window(22 + column * 21, top + floorHeight * 0.15, 14, floorHeight * 0.6);
            const bool lit = (floor * 3 + column) % 4 != 1;
            p.setPen(line(QColor(70, 60, 50), stroke * 0.8));
            p.setBrush(lit ? QColor(255, 225, 90) : QColor(70, 100, 150));
            p.drawRect(window);
            if (detailed) {
                p.drawLine(QPointF(window.center().x(), window.top()),
                           QPointF(window.center().x(), window.bottom()));
                p.setBrush(QColor(120, 120, 125));
                p.drawRect(QRectF(window.left() - 2, window.bottom(), window.width() + 4, 2.5));
            }
        }
    }
    p.setPen(line(QColor(70, 50, 30), stroke));
    p.setBrush(QColor(120, 75, 40));
    p.drawRect(QRectF(42, 112, 16, 18));
    p.setBrush(QColor(150, 150, 155));
    p.drawRect(QRectF(36, 130, 28, 4));
    p.restore();
}

void splash(QPainter& p, const QSize& size)
{
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(20, 40, 110));
    sky.setColorAt(1, QColor(110, 160, 220));
    p.fillRect(QRect(QPoint(0, 0), size), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 210));
    p.drawEllipse(QRectF(112, 14, 22, 22));
    p.setBrush(QColor(70, 140, 60));
    p.drawRect(QRectF(0, 190, size.width(), size.height() - 190));
    building(p, QRectF(14, 36, 125, 170), true);
    // Two round trees on the lawn.
    for (const qreal x : {8.0, 132.0}) {
        p.setBrush(QColor(100, 70, 40));
        p.drawRect(QRectF(x + 4, 182, 4, 16));
        p.setBrush(QColor(40, 120, 50));
        p.drawEllipse(QRectF(x - 2, 164, 16, 22));
    }
}

bool save(const QImage& image, const QString& path)
{
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

bool drawToolbar(const QString& folder, const char* name,
                 const std::function<void(QPainter&)>& draw)
{
    QImage image(24, 24, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    draw(p);
    p.end();
    return save(image, QDir(folder).filePath(QString::fromLatin1(name) + ".png"));
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawpictures <resources folder>\n");
        return 2;
    }
    const QDir resources(QString::fromLocal8Bit(argv[1]));
    resources.mkpath(QStringLiteral("toolbar"));
    resources.mkpath(QStringLiteral("pictures"));
    const QString toolbar = resources.filePath(QStringLiteral("toolbar"));

    const std::pair<const char*, void (*)(QPainter&)> icons[] = {
        {"apri", apri},
        {"salva", salva},
        {"elimina", elimina},
        {"stampa", stampa},
        {"dati", dati},
        {"spese", spese},
        {"conduttore", conduttore},
        {"pagamenti", pagamenti},
        {"assemblea", assemblea},
        {"convocazione", convocazione},
        {"sentenze", sentenze},
        {"regolamento", regolamento},
        {"modelli", modelli},
        {"modelli6", modelli6},
        {"guida", guida},
        {"suggerimenti", suggerimenti},
        {"supporto", supporto},
        {"informazioni", informazioni},
        {"controllo", controllo},
        {"cancella", cancella},
        {"uscita", uscita},
    };
    bool ok = true;
    for (const auto& [name, draw] : icons)
        ok = drawToolbar(toolbar, name, draw) && ok;

    QImage splashImage(153, 215, QImage::Format_RGB32);
    {
        QPainter p(&splashImage);
        p.setRenderHint(QPainter::Antialiasing);
        splash(p, splashImage.size());
    }
    ok = save(splashImage, resources.filePath(QStringLiteral("pictures/splash.png"))) && ok;

    QImage icon(64, 64, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    {
        QPainter p(&icon);
        p.setRenderHint(QPainter::Antialiasing);
        building(p, QRectF(4, 1, 56, 62), false);
    }
    ok = save(icon, resources.filePath(QStringLiteral("pictures/vemiro.png"))) && ok;
    return ok ? 0 : 1;
}

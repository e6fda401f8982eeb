// Writes the program's icon as files for the desktops, during the build:
//   zm_icon_writer <directory> <size>...
// gives <directory>/<size>.png for each size and <directory>/program.ico with
// all of them. Sizes lie between 1 and 256, the largest an icon file can hold.

#include "AppIcon.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QList>

#include <cstdio>

namespace {

constexpr int kLargestIconSize = 256;
constexpr quint16 kIconType = 1;
constexpr quint16 kPlanes = 1;
constexpr quint16 kBitsPerPixel = 32;
constexpr quint32 kDirectorySize = 6;
constexpr quint32 kEntrySize = 16;

struct Picture
{
    int size;
    QByteArray png;
};

QByteArray Png(int size)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    AppIcon::Render(size).save(&buffer, "PNG");
    return png;
}

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// An icon file whose pictures are stored as PNG, as Windows reads them since Vista.
QByteArray IconFile(const QList<Picture> &pictures)
{
    QByteArray ico;
    QDataStream out(&ico, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << kIconType << quint16(pictures.size());

    quint32 offset = kDirectorySize + kEntrySize * quint32(pictures.size());
    for (const Picture &picture : pictures) {
        // A width or height of 256 is written as 0.
        const auto side = quint8(picture.size % kLargestIconSize);
        out << side << side << quint8(0) << quint8(0) << kPlanes << kBitsPerPixel
            << quint32(picture.png.size()) << offset;
        offset += quint32(picture.png.size());
    }
    for (const Picture &picture : pictures)
        out.writeRawData(picture.png.constData(), int(picture.png.size()));
    return ico;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <directory> <size>...\n", argv[0]);
        return 2;
    }
    const QDir directory(QString::fromLocal8Bit(argv[1]));
    if (!directory.mkpath(QStringLiteral(".")))
        return 1;

    QList<Picture> pictures;
    for (int i = 2; i < argc; ++i) {
        const int size = QByteArray(argv[i]).toInt();
        if (size < 1 || size > kLargestIconSize) {
            std::fprintf(stderr, "%s: no icon size: %s\n", argv[0], argv[i]);
            return 2;
        }
        pictures.append({size, Png(size)});
        if (!WriteFile(directory.filePath(QStringLiteral("%1.png").arg(size)), pictures.last().png))
            return 1;
    }
    return WriteFile(directory.filePath(QStringLiteral("program.ico")), IconFile(pictures)) ? 0 : 1;
}

// Writes the program's pictures, drawn as PNG files at build time, into a C++ source as
// premultiplied pixels, the form they are drawn in: the program then shows them without
// reading or unpacking a file.
//
//   embed_pictures <output.cpp> <picture.png>...
//
// Each picture is named by its file name without ".png".

#include <cstdio>
#include <fstream>

#include <QFileInfo>
#include <QImage>
#include <QString>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: embed_pictures <output.cpp> <picture.png>...\n", stderr);
        return 2;
    }
    std::ofstream out(argv[1]);
    out << "// Written by tools/embed_pictures from the pictures drawn at build time.\n"
           "#include \"ui/widgets/picture_data.h\"\n\n"
           "namespace grocella {\n\nnamespace {\n\n";
    QStringList names;
    QList<QSize> sizes;
    for (int i = 2; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        QImage image(path, "png");
        if (image.isNull()) {
            std::fprintf(stderr, "embed_pictures: cannot read %s\n", argv[i]);
            return 1;
        }
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
        out << "const std::uint32_t kPixels" << names.size() << "[] = {";
        int written = 0;
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x, ++written) {
                char pixel[12];
                std::snprintf(pixel, sizeof pixel, "0x%08x", static_cast<unsigned>(line[x]));
                out << (written == 0 ? "\n    " : written % 8 ? ", " : ",\n    ") << pixel;
            }
        }
        out << "};\n\n";
        names.append(QFileInfo(path).completeBaseName());
        sizes.append(image.size());
    }
    out << "} // namespace\n\nconst PictureData kPictures[] = {\n";
    for (qsizetype i = 0; i < names.size(); ++i)
        out << "    {\"" << names[i].toStdString() << "\", " << sizes[i].width() << ", "
            << sizes[i].height() << ", kPixels" << i << "},\n";
    out << "};\n\nconst std::size_t kPictureCount = " << names.size()
        << ";\n\n} // namespace grocella\n";
    out.close();
    return out ? 0 : 1;
}

// Comma-separated item files: round trip, reading, a refused character, a failed save.
#include "platform/cp1252.h"
#include "platform/datafile.h"
#include "platform/itemfile.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace vemiro;

Q_DECLARE_METATYPE(QList<vemiro::Value>)

namespace
{

QList<Value> readAll(ItemReader reader)
{
    QList<Value> items;
    while (const std::optional<Value> item = reader.next())
        items << *item;
    return items;
}

} // namespace

class TestItemFile : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip();
    void reading_data();
    void reading();
    void windows1252();
    void windows1252BytesRoundTrip();
    void refusedCharacterKeepsTheFile();
    void unwritablePathIsReported();
    void lines_data();
    void lines();
};

void TestItemFile::roundTrip()
{
    const QList<Value> items = {Value(QStringLiteral("Via Roma 3, int. 2")),
                                Value(QStringLiteral("  blanks kept  ")),
                                Value(),
                                Value(QString()),
                                Value(-3.0),
                                Value(0.5),
                                Value(523.14),
                                Value(QStringLiteral("12,5"))};
    ItemWriter writer;
    for (const Value& item : items)
        writer.value(item);
    writer.endLine();
    QCOMPARE(writer.content(),
             QStringLiteral("\"Via Roma 3, int. 2\",\"  blanks kept  \",,\"\",-3,.5,523.14,"
                            "\"12,5\"\r\n"));
    QCOMPARE(readAll(ItemReader(writer.encoded().bytes)), items);
}

void TestItemFile::reading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<Value>>("items");
    QTest::newRow("LF only") << "\"a\",1\n\"b\",2\n"
                             << QList<Value>{Value("a"), Value(1), Value("b"), Value(2)};
    QTest::newRow("CR only") << "\"a\",1\r\"b\",2\r"
                             << QList<Value>{Value("a"), Value(1), Value("b"), Value(2)};
    QTest::newRow("trailing comma at end of file") << "\"a\"," << QList<Value>{Value("a"), Value()};
    QTest::newRow("never set at line end")
        << "\"a\",\r\n\"b\"" << QList<Value>{Value("a"), Value(), Value("b")};
    QTest::newRow("empty line is one empty item")
        << "1\r\n\r\n2" << QList<Value>{Value(1), Value(), Value(2)};
    QTest::newRow("blanks before bare items")
        << "  3,\t-4, .5" << QList<Value>{Value(3), Value(-4), Value(0.5)};
    QTest::newRow("bare text") << "abc,1,2,3"
                               << QList<Value>{Value("abc"), Value(1), Value(2), Value(3)};
    QTest::newRow("unclosed quote runs to the end")
        << "\"a,b\r\nc" << QList<Value>{Value("a,b\r\nc")};
    QTest::newRow("empty text") << "" << QList<Value>{};
}

void TestItemFile::reading()
{
    QFETCH(QString, text);
    QFETCH(QList<Value>, items);
    QCOMPARE(readAll(ItemReader(text)), items);
}

void TestItemFile::windows1252()
{
    ItemWriter writer;
    writer.text(QStringLiteral("Nicolò, più € e \"virgolette\""));
    writer.endLine();
    const QByteArray bytes = writer.encoded().bytes;
    QCOMPARE(bytes, QByteArray("\"Nicol\xf2, pi\xf9 \x80 e \x94virgolette\x94\"\r\n"));
    // The straight quote comes back as ” so the item still reads whole.
    QCOMPARE(readAll(ItemReader(bytes)),
             QList<Value>{Value(QStringLiteral("Nicolò, più € e ”virgolette”"))});
}

// Every byte reads as one character and writes back as the same byte, the five bytes the code
// page leaves undefined included.
void TestItemFile::windows1252BytesRoundTrip()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    const QString text = fromCp1252(all);
    QCOMPARE(text.size(), 256);
    for (const int undefined : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        QCOMPARE(text[undefined], QChar(undefined));
    QCOMPARE(text[0x80], QChar(0x20AC));
    const Cp1252Result back = toCp1252(text);
    QVERIFY(!back.unencodable);
    QCOMPARE(back.bytes, all);
    // A control of the same range with a character of its own in the code page is not one of
    // them: U+0080 has no byte (0x80 is €).
    QCOMPARE(toCp1252(QString(QChar(0x80))).unencodable, std::optional<QChar>(QChar(0x80)));
}

void TestItemFile::refusedCharacterKeepsTheFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dati"));
    ItemWriter good;
    good.text(QStringLiteral("prima"));
    QCOMPARE(saveItemFile(path, good), std::nullopt);

    ItemWriter bad;
    bad.text(QStringLiteral("Condominio 漢"));
    const std::optional<FileError> error = saveItemFile(path, bad);
    QVERIFY(error);
    QVERIFY2(error->message.contains(QStringLiteral("\"漢\"")), qPrintable(error->message));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("\"prima\""));
}

void TestItemFile::unwritablePathIsReported()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("manca/dati"));
    ItemWriter writer;
    writer.number(1);
    const std::optional<FileError> error = saveItemFile(path, writer);
    QVERIFY(error);
    QVERIFY2(error->message.contains(QDir::toNativeSeparators(path)), qPrintable(error->message));
    QVERIFY(!QFile::exists(path));
}

void TestItemFile::lines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("final line end") << "a\r\nb\r\n" << QStringList{"a", "b"};
    QTest::newRow("no final line end") << "a\r\nb" << QStringList{"a", "b"};
    QTest::newRow("empty lines kept") << "a\n\n\nb\n" << QStringList{"a", "", "", "b"};
    QTest::newRow("CR only") << "a\rb\r" << QStringList{"a", "b"};
    QTest::newRow("CR then LF is one end") << "a\r\n\rb" << QStringList{"a", "", "b"};
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("only a line end") << "\r\n" << QStringList{""};
}

void TestItemFile::lines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(splitLines(text), lines);
}

QTEST_GUILESS_MAIN(TestItemFile)
#include "test_itemfile.moc"

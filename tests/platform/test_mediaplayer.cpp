// The music player: commands reach the synthesizer in order; a file missing leaves it silent.
#include "platform/fluidsynthbackend.h"
#include "platform/mediaplayer.h"

#include <QDir>
#include <QTest>

using namespace vemiro;

namespace
{

class RecordingBackend : public MidiBackend
{
public:
    explicit RecordingBackend(QStringList* log) : log_(log) {}
    void open(const QString& path) override { log_->append(QStringLiteral("open ") + path); }
    void play() override { log_->append(QStringLiteral("play")); }
    void pause() override { log_->append(QStringLiteral("pause")); }
    void close() override { log_->append(QStringLiteral("close")); }

private:
    QStringList* log_;
};

class RecordingBackends : public MidiBackends
{
public:
    std::unique_ptr<MidiBackend> create() override
    {
        return std::make_unique<RecordingBackend>(&log);
    }
    QStringList log;
};

// The real backend over the soundfont given.
class SoundFontBackends : public MidiBackends
{
public:
    explicit SoundFontBackends(const QString& soundFont) : soundFont_(soundFont) {}
    std::unique_ptr<MidiBackend> create() override { return makeFluidSynthBackend(soundFont_); }

private:
    QString soundFont_;
};

QString sourceFile(const QString& relative)
{
    return QDir(qEnvironmentVariable("VEMIRO_TEST_SOURCE")).filePath(relative);
}

} // namespace

class TestMediaPlayer : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { setMidiBackends(nullptr); }

    void commandsReachTheBackendInOrder()
    {
        RecordingBackends backends;
        setMidiBackends(&backends);
        const QStringList& log = backends.log;
        MMControl player;
        player.FileName = QStringLiteral("Internet.mid");
        for (const char* command : {"open", "play", "Pause", "stop", "play", "CLOSE", "open"})
            player.setCommand(QString::fromLatin1(command));
        QCOMPARE(log, QStringList({"open Internet.mid", "play", "pause", "play", "close",
                                   "open Internet.mid"}));
    }

    // Whatever is missing, the commands come back and the player goes away cleanly.
    void realPlayerWithoutSomethingStaysSilent_data()
    {
        QTest::addColumn<QString>("music");
        QTest::addColumn<QString>("soundFont");
        const QString music = sourceFile("resources/music/Internet.mid");
        const QString soundFont = QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");
        QTest::newRow("no music file") << "/nonexistent/Internet.mid" << soundFont;
        QTest::newRow("not a MIDI file") << sourceFile("CMakeLists.txt") << soundFont;
        QTest::newRow("no soundfont") << music << "/nonexistent/none.sf2";
        QTest::newRow("everything present") << music << soundFont;
    }
    void realPlayerWithoutSomethingStaysSilent()
    {
        QFETCH(QString, music);
        QFETCH(QString, soundFont);
        SoundFontBackends backends(soundFont);
        setMidiBackends(&backends);
        for (int round = 0; round < 2; ++round) {
            MMControl player;
            player.FileName = music;
            for (const char* command : {"open", "play", "pause", "play", "close", "open", "play"})
                player.setCommand(QString::fromLatin1(command));
        }
    }

    void realPlayerCanBeDroppedUnused() { MMControl player; }
};

QTEST_GUILESS_MAIN(TestMediaPlayer)
#include "test_mediaplayer.moc"

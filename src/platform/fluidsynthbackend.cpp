#include "fluidsynthbackend.h"

#include "datafile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <condition_variable>
#include <deque>
#include <fluidsynth.h>
#include <mutex>
#include <string_view>
#include <thread>

namespace vemiro
{

namespace
{

void quietLogs()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level = 0; level < LAST_LOG_LEVEL; ++level)
            fluid_set_log_function(level, nullptr, nullptr);
    });
}

// A relative name is looked up like every data file of the program.
QString resolveMidiFile(const QString& name)
{
    if (name.isEmpty())
        return {};
    if (QDir::isAbsolutePath(name))
        return QFileInfo(name).isFile() ? name : QString();
    return findDataFile(name);
}

// Owns the FluidSynth objects; used only on the worker thread.
class Engine
{
public:
    explicit Engine(QByteArray soundFont) : soundFont_(std::move(soundFont)) {}
    ~Engine()
    {
        close();
        if (synth_)
            delete_fluid_synth(synth_);
        if (settings_)
            delete_fluid_settings(settings_);
    }

    void open(const QString& name)
    {
        close();
        const QString path = resolveMidiFile(name);
        if (!path.isEmpty() && fluid_is_midifile(QFile::encodeName(path).constData()))
            file_ = QFile::encodeName(path);
    }

    void play()
    {
        if (file_.isEmpty())
            return;
        if (!player_ && !startPlayer())
            return;
        fluid_player_play(player_);
    }

    // Stopping keeps the player's position, so the next play resumes there.
    void pause()
    {
        if (!player_)
            return;
        fluid_player_stop(player_);
        fluid_synth_all_notes_off(synth_, -1);
    }

    void close()
    {
        // The audio thread drives the player, so it goes first.
        if (driver_) {
            delete_fluid_audio_driver(driver_);
            driver_ = nullptr;
        }
        if (player_) {
            delete_fluid_player(player_);
            player_ = nullptr;
            fluid_synth_system_reset(synth_);
        }
        file_.clear();
    }

private:
    // The soundfont is loaded only once a device has been found: loading it takes a while.
    bool startPlayer()
    {
        if (unusable_ || !ensureSynth()) {
            unusable_ = true;
            return false;
        }
        player_ = new_fluid_player(synth_);
        if (!player_ || fluid_player_add(player_, file_.constData()) != FLUID_OK) {
            close();
            return false;
        }
        driver_ = newDriver();
        if (!driver_ || (!soundFontLoaded_ && !loadSoundFont())) {
            unusable_ = true;
            close();
            return false;
        }
        return true;
    }

    bool ensureSynth()
    {
        if (synth_)
            return true;
        if (!QFileInfo(QFile::decodeName(soundFont_)).isFile())
            return false;
        quietLogs();
        settings_ = new_fluid_settings();
        if (settings_)
            synth_ = new_fluid_synth(settings_);
        return synth_ != nullptr;
    }

    bool loadSoundFont()
    {
        soundFontLoaded_ = fluid_synth_sfload(synth_, soundFont_.constData(), 1) != FLUID_FAILED;
        return soundFontLoaded_;
    }

    // Each driver gives up at once when its server or device is absent. ALSA is tried only
    // where a sound card exists: without one the library prints its complaints to stderr.
    fluid_audio_driver_t* newDriver()
    {
        for (const char* name : {"pulseaudio", "pipewire", "alsa"}) {
            if (std::string_view(name) == "alsa" && !QFileInfo(QStringLiteral("/dev/snd")).isDir())
                continue;
            if (fluid_settings_setstr(settings_, "audio.driver", name) != FLUID_OK)
                continue;
            if (fluid_audio_driver_t* driver = new_fluid_audio_driver(settings_, synth_))
                return driver;
        }
        return nullptr;
    }

    QByteArray soundFont_;
    QByteArray file_;
    bool unusable_ = false;
    bool soundFontLoaded_ = false;
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    fluid_player_t* player_ = nullptr;
    fluid_audio_driver_t* driver_ = nullptr;
};

class FluidSynthBackend : public MidiBackend
{
public:
    explicit FluidSynthBackend(const QString& soundFontPath)
        : soundFont_(QFile::encodeName(soundFontPath))
    {
    }

    ~FluidSynthBackend() override
    {
        if (!worker_.joinable())
            return;
        post({Command::Quit, {}});
        worker_.join();
    }

    void open(const QString& path) override { post({Command::Open, path}); }
    void play() override { post({Command::Play, {}}); }
    void pause() override { post({Command::Pause, {}}); }
    void close() override { post({Command::Close, {}}); }

private:
    struct Command {
        enum Kind { Open, Play, Pause, Close, Quit } kind;
        QString path;
    };

    void post(Command command)
    {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(command));
        }
        if (!worker_.joinable())
            worker_ = std::thread([this] { run(); });
        else
            wake_.notify_one();
    }

    void run()
    {
        Engine engine(soundFont_);
        for (;;) {
            Command command;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return !queue_.empty(); });
                command = std::move(queue_.front());
                queue_.pop_front();
            }
            switch (command.kind) {
            case Command::Open:
                engine.open(command.path);
                break;
            case Command::Play:
                engine.play();
                break;
            case Command::Pause:
                engine.pause();
                break;
            case Command::Close:
                engine.close();
                break;
            case Command::Quit:
                return;
            }
        }
    }

    const QByteArray soundFont_;
    std::thread worker_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Command> queue_;
};

} // namespace

std::unique_ptr<MidiBackend> makeFluidSynthBackend(const QString& soundFontPath)
{
    return std::make_unique<FluidSynthBackend>(soundFontPath);
}

} // namespace vemiro

#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace vemiro
{

// Plays a MIDI file. Commands that cannot be carried out (no file, no soundfont, no audio device)
// are ignored silently and quickly: the program never waits on the music.
class MidiBackend
{
public:
    virtual ~MidiBackend() = default;
    virtual void open(const QString& path) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void close() = 0;
};

// The start-up window's player: a file name and a command property ("open", "play", "pause",
// "close"); nothing is read back.
class MMControl
{
public:
    MMControl();
    ~MMControl();
    QString FileName;
    void setCommand(const QString& command);

    // Tests put a recording backend in place of the real one (nullptr restores it).
    static void setBackendFactory(std::function<std::unique_ptr<MidiBackend>()> factory);

private:
    std::unique_ptr<MidiBackend> backend_;
};

} // namespace vemiro

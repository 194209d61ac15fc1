#pragma once

#include <QString>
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

// Makes the players' backends: by default the real one; tests install one that records.
class MidiBackends
{
public:
    virtual ~MidiBackends() = default;
    virtual std::unique_ptr<MidiBackend> create() = 0;
};

// Makes no backend, so the players stay silent: for windows shown where nothing may play.
class SilentMidiBackends : public MidiBackends
{
public:
    std::unique_ptr<MidiBackend> create() override { return nullptr; }
};

void setMidiBackends(MidiBackends* backends); // nullptr restores the real one

// The start-up window's player: a file name and a command property ("open", "play", "pause",
// "close"); nothing is read back.
class MMControl
{
public:
    MMControl();
    ~MMControl();
    QString FileName;
    void setCommand(const QString& command);

private:
    std::unique_ptr<MidiBackend> backend_;
};

} // namespace vemiro

#include "mediaplayer.h"

#include "buildsettings.h"
#include "fluidsynthbackend.h"

namespace vemiro
{

namespace
{

MidiBackends* installed = nullptr;

std::unique_ptr<MidiBackend> makeBackend()
{
    if (installed)
        return installed->create();
    return makeFluidSynthBackend(QString::fromUtf8(build::soundFont));
}

} // namespace

MMControl::MMControl() : backend_(makeBackend())
{
}

MMControl::~MMControl() = default;

// Like the old multimedia control, commands are case-blind and unknown ones do nothing.
void MMControl::setCommand(const QString& command)
{
    if (!backend_)
        return;
    const QString verb = command.trimmed().toLower();
    if (verb == QLatin1String("open"))
        backend_->open(FileName);
    else if (verb == QLatin1String("play"))
        backend_->play();
    else if (verb == QLatin1String("pause"))
        backend_->pause();
    else if (verb == QLatin1String("close"))
        backend_->close();
}

void setMidiBackends(MidiBackends* backends)
{
    installed = backends;
}

} // namespace vemiro

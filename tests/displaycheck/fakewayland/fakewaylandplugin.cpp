#include <QObject>

// Describes itself as the toolkit's Wayland platform plugin: the display check reads plugins'
// descriptions only, and never loads this one.
class FakeWaylandPlugin : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3" FILE
                          "fakewayland.json")
};

#include "fakewaylandplugin.moc"

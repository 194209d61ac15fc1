#pragma once

#include <QString>

namespace vemiro
{

// A window that shows the condominium's name in a label of its own (the convocation window's
// `nome`). The register window keeps it up to date after every change of its name box.
class NomeCondominioView
{
public:
    virtual ~NomeCondominioView() = default;
    virtual void mostranomecondominio(const QString& nome) = 0;
};

} // namespace vemiro

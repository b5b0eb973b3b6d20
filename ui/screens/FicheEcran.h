#pragma once
// How the screens make the form of a modal dialog. Main thread only.
#include <memory>

#include "ui/kit/I_GestionSkin.h"

// A new form of class T, without owner: dressed in the dialogs' skin (1)
// when the skin service exists, plain otherwise.
template <class T>
std::unique_ptr<T> NouvelleFicheEcran() {
  if (const IPtr<IGestionSkin> skins = I_GestionSkin::GestionSkin())
    return std::unique_ptr<T>(static_cast<T*>(skins->CreerFiche(&T::Creer, nullptr, 1)));
  return std::make_unique<T>(nullptr);
}

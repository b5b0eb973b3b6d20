#include "platform/Affichage.h"

#include <dlfcn.h>

#include <cstdlib>
#include <string>

namespace {

// A client library of the display, loaded for the time of one check.
class TBibliotheque {
 public:
  explicit TBibliotheque(const char* ANom) : FPoignee(dlopen(ANom, RTLD_NOW | RTLD_LOCAL)) {}
  ~TBibliotheque() {
    if (FPoignee != nullptr) dlclose(FPoignee);
  }
  TBibliotheque(const TBibliotheque&) = delete;
  TBibliotheque& operator=(const TBibliotheque&) = delete;
  template <class F>
  F Fonction(const char* ANom) const {
    return FPoignee == nullptr ? nullptr : reinterpret_cast<F>(dlsym(FPoignee, ANom));
  }

 private:
  void* FPoignee;
};

std::string Variable(const char* ANom) {
  const char* valeur = std::getenv(ANom);
  return valeur == nullptr ? std::string() : std::string(valeur);
}

bool WaylandJoignable() {
  TBibliotheque bibliotheque("libwayland-client.so.0");
  auto connecter = bibliotheque.Fonction<void* (*)(const char*)>("wl_display_connect");
  auto deconnecter = bibliotheque.Fonction<void (*)(void*)>("wl_display_disconnect");
  if (connecter == nullptr || deconnecter == nullptr) return false;
  void* affichage = connecter(nullptr);
  if (affichage == nullptr) return false;
  deconnecter(affichage);
  return true;
}

bool X11Joignable() {
  TBibliotheque bibliotheque("libxcb.so.1");
  auto connecter = bibliotheque.Fonction<void* (*)(const char*, int*)>("xcb_connect");
  auto erreur = bibliotheque.Fonction<int (*)(void*)>("xcb_connection_has_error");
  auto deconnecter = bibliotheque.Fonction<void (*)(void*)>("xcb_disconnect");
  if (connecter == nullptr || erreur == nullptr || deconnecter == nullptr) return false;
  // xcb answers a connection in error rather than none.
  void* connexion = connecter(nullptr, nullptr);
  if (connexion == nullptr) return false;
  const bool ouverte = erreur(connexion) == 0;
  deconnecter(connexion);
  return ouverte;
}

}  // namespace

bool AnnoncerCommandeX11(void* AConnexion, uint32_t AFenetre, const std::vector<Chaine>& AArguments) {
  TBibliotheque bibliotheque("libxcb.so.1");
  // xcb_change_property answers a cookie (one unsigned int) by value.
  auto changer = bibliotheque.Fonction<unsigned (*)(void*, uint8_t, uint32_t, uint32_t, uint32_t, uint8_t, uint32_t,
                                                    const void*)>("xcb_change_property");
  auto vider = bibliotheque.Fonction<int (*)(void*)>("xcb_flush");
  if (AConnexion == nullptr || changer == nullptr || vider == nullptr) return false;
  // The arguments, each ended by a nul byte.
  std::string commande;
  for (const Chaine& argument : AArguments) {
    commande += VersUtf8(argument);
    commande += '\0';
  }
  constexpr uint8_t kRemplacer = 0;
  constexpr uint32_t kAtomeWmCommand = 34;
  constexpr uint32_t kAtomeString = 31;
  changer(AConnexion, kRemplacer, AFenetre, kAtomeWmCommand, kAtomeString, 8, static_cast<uint32_t>(commande.size()),
          commande.data());
  vider(AConnexion);
  return true;
}

TAffichageJoignable ChercherAffichage() {
  const std::string wayland = Variable("WAYLAND_DISPLAY");
  const std::string x11 = Variable("DISPLAY");
  if (!wayland.empty() && WaylandJoignable()) return {TypeAffichage::Wayland, DepuisUtf8(wayland)};
  if (!x11.empty() && X11Joignable()) return {TypeAffichage::X11, DepuisUtf8(x11)};
  if (wayland.empty() && x11.empty()) return {TypeAffichage::Aucun, u"DISPLAY, WAYLAND_DISPLAY"};
  return {TypeAffichage::Aucun, DepuisUtf8(!x11.empty() ? x11 : wayland)};
}

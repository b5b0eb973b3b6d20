#include "http/PlagesAdressesIp.h"

#include <arpa/inet.h>

#include "platform/Chaines.h"

namespace {

// The address as a number whose most significant byte is the first dotted
// number.
uint32_t ValeurOrdonnee(const TIPAddress& AAdresse) {
  return ntohl(static_cast<uint32_t>(AAdresse.GetAddressBytes()));
}

std::unique_ptr<TIPAddress> LireBorne(ChaineVue ATexte) {
  std::optional<TIPAddress> adresse = TIPAddress::Parse(ATexte);
  if (!adresse) return nullptr;
  return std::make_unique<TIPAddress>(*adresse);
}

}  // namespace

bool TPlageAdressesIp::Initialiser(const TIPAddress& AAdresse) { return Initialiser(AAdresse, AAdresse); }

bool TPlageAdressesIp::Initialiser(const TIPAddress& ADebut, const TIPAddress& AFin) {
  FDebut = std::make_unique<TIPAddress>(ADebut);
  FFin = std::make_unique<TIPAddress>(AFin);
  return true;
}

bool TPlageAdressesIp::Initialiser(ChaineVue ATexte) {
  FDebut.reset();
  FFin.reset();
  const size_t tiret = ATexte.find(u'-');
  if (tiret == ChaineVue::npos) {
    FDebut = LireBorne(ATexte);
    FFin = LireBorne(ATexte);
  } else {
    FDebut = LireBorne(ATexte.substr(0, tiret));
    FFin = LireBorne(ATexte.substr(tiret + 1));
  }
  return FDebut && FFin;
}

Chaine TPlageAdressesIp::EnChaine() const {
  if (!FDebut || !FFin) return u"\"\"";
  if (TIPAddress::Equal(FDebut.get(), FFin.get())) return FDebut->ToString();
  return FDebut->ToString() + u"-" + FFin->ToString();
}

bool TPlageAdressesIp::Contient(const TIPAddress* AAdresse) const {
  if (!FDebut || !FFin || AAdresse == nullptr) return false;
  const uint32_t valeur = ValeurOrdonnee(*AAdresse);
  return ValeurOrdonnee(*FDebut) <= valeur && valeur <= ValeurOrdonnee(*FFin);
}

bool TPlagesAdressesIp::Initialiser(ChaineVue ATexte) {
  Vider();
  bool toutesLues = true;
  Chaine reste(ATexte);
  while (!reste.empty()) {
    const size_t separateur = reste.find(u';');
    const Chaine piece = reste.substr(0, separateur);
    reste = separateur == Chaine::npos ? Chaine() : Trim(ChaineVue(reste).substr(separateur + 1));
    auto plage = std::make_unique<TPlageAdressesIp>();
    if (toutesLues) toutesLues = plage->Initialiser(piece);
    Ajouter(std::move(plage));
  }
  return toutesLues;
}

void TPlagesAdressesIp::Ajouter(std::unique_ptr<TPlageAdressesIp> APlage) { FPlages.push_back(std::move(APlage)); }

void TPlagesAdressesIp::Vider() { FPlages.clear(); }

Chaine TPlagesAdressesIp::EnChaine() const {
  Chaine texte;
  for (const auto& plage : FPlages) texte += plage->EnChaine() + u";";
  return texte;
}

bool TPlagesAdressesIp::Contient(const TIPAddress* AAdresse) const {
  for (const auto& plage : FPlages)
    if (plage->Contient(AAdresse)) return true;
  return false;
}

#include "http/PlaceConnexionsHttp.h"

#include <unordered_map>

namespace {

// Whether A has been idle for longer than B.
bool InactiveAvant(const TypeConnexionAuPlafondHttp& A, const TypeConnexionAuPlafondHttp& B) {
  if (A.InactiveDepuis != B.InactiveDepuis) return A.InactiveDepuis < B.InactiveDepuis;
  return A.Numero < B.Numero;
}

}  // namespace

int32_t ConnexionACederHttp(const std::vector<TypeConnexionAuPlafondHttp>& AConnexions, ChaineVue ACle) {
  struct TDetenteur {
    int32_t Nombre = 0;
    // Its connection idle for the longest; -1: none idle.
    int32_t PlusAncienne = -1;
  };
  std::unordered_map<ChaineVue, TDetenteur> detenteurs;
  for (size_t i = 0; i < AConnexions.size(); ++i) {
    const TypeConnexionAuPlafondHttp& connexion = AConnexions[i];
    TDetenteur& detenteur = detenteurs[connexion.Cle];
    ++detenteur.Nombre;
    if (connexion.Inactive && (detenteur.PlusAncienne < 0 ||
                               InactiveAvant(connexion, AConnexions[static_cast<size_t>(detenteur.PlusAncienne)])))
      detenteur.PlusAncienne = static_cast<int32_t>(i);
  }
  const auto nouveau = detenteurs.find(ACle);
  const int32_t nombreNouveau = nouveau == detenteurs.end() ? 0 : nouveau->second.Nombre;
  const TDetenteur* choisi = nullptr;
  for (const auto& [cle, detenteur] : detenteurs) {
    if (detenteur.PlusAncienne < 0 || detenteur.Nombre < nombreNouveau + 2) continue;
    if (choisi == nullptr || detenteur.Nombre > choisi->Nombre ||
        (detenteur.Nombre == choisi->Nombre && InactiveAvant(AConnexions[static_cast<size_t>(detenteur.PlusAncienne)],
                                                             AConnexions[static_cast<size_t>(choisi->PlusAncienne)])))
      choisi = &detenteur;
  }
  return choisi == nullptr ? -1 : choisi->PlusAncienne;
}

#include "storage/common/ConvertisseurRessourceHistorique.h"

#include <algorithm>

#include "platform/Exceptions.h"
#include "platform/Ressources.h"
#include "platform/RessourcesPlateforme.h"

MK_DEFINIR_CLASSE(TConvertisseurRessourceHistorique, TTranslateurCardinal, nullptr)
MK_DEFINIR_CLASSE(TConvertisseurClasseHistorique, TConvertisseurRessourceHistorique, nullptr)
MK_DEFINIR_CLASSE(TConvertisseurEleveHistorique, TConvertisseurRessourceHistorique, nullptr)

// ------------------------------------------- TConvertisseurRessourceHistorique

void TConvertisseurRessourceHistorique::AjouterTranslationHistorique(uint32_t AAncienNumero, uint32_t ANouveauNumero,
                                                                     bool AHistorique) {
  // The translation raises on a duplicate before the flag is touched, so a
  // refused entry leaves both dictionaries as they were.
  AjouterTranslation(AAncienNumero, ANouveauNumero);
  FHistoriques[AAncienNumero] = AHistorique;
}

void TConvertisseurRessourceHistorique::ModifierTranslationHistorique(uint32_t AAncienNumero, uint32_t ANouveauNumero,
                                                                      bool AHistorique) {
  AffecterTranslation(AAncienNumero, ANouveauNumero);
  FHistoriques[AAncienNumero] = AHistorique;
}

TConvertisseurRessourceHistorique::TPair TConvertisseurRessourceHistorique::TranslaterHistorique(
    uint32_t AAncienNumero) {
  TPair resultat;
  resultat.Numero = Translater(AAncienNumero);
  if (resultat.Numero != 0) {
    const auto trouve = FHistoriques.find(AAncienNumero);
    resultat.Historique = trouve != FHistoriques.end() && trouve->second;
  }
  return resultat;
}

// ------------------------------------------- TConvertisseurClasseHistorique

void TConvertisseurClasseHistorique::AjouterInfosResurrection(uint32_t AAncienNumeroClasse, uint32_t ANumeroNiveau) {
  if (!FInfosResurrection.emplace(AAncienNumeroClasse, TypeInfosResurrectionClasse{ANumeroNiveau}).second)
    throw EListError(LoadResString(rsDoublonsNonAutorises));
}

uint32_t TConvertisseurClasseHistorique::NumeroNiveau(uint32_t AAncienNumeroClasse) const {
  const auto trouve = FInfosResurrection.find(AAncienNumeroClasse);
  return trouve == FInfosResurrection.end() ? 0 : trouve->second.NumeroNiveau;
}

// ------------------------------------------- TConvertisseurEleveHistorique

namespace {

void ConvertisseurEleveHistoriqueAjouterUnique(std::vector<uint32_t>& AListe, uint32_t ANumero) {
  if (std::find(AListe.begin(), AListe.end(), ANumero) == AListe.end()) AListe.push_back(ANumero);
}

bool ConvertisseurEleveHistoriqueContient(const std::vector<uint32_t>& AListe, uint32_t ANumero) {
  return std::find(AListe.begin(), AListe.end(), ANumero) != AListe.end();
}

}  // namespace

void TConvertisseurEleveHistorique::ModifierInfosEleve(uint32_t AAncienNumeroEleve,
                                                       const TypeInfosEleveHistorique& AInfos) {
  FInfosEleves[AAncienNumeroEleve] = AInfos;
}

TypeInfosEleveHistorique TConvertisseurEleveHistorique::InfosEleve(uint32_t AAncienNumeroEleve) const {
  const auto trouve = FInfosEleves.find(AAncienNumeroEleve);
  return trouve == FInfosEleves.end() ? TypeInfosEleveHistorique{} : trouve->second;
}

void TConvertisseurEleveHistorique::AjouterDossierSupprime(uint32_t ANumero) {
  ConvertisseurEleveHistoriqueAjouterUnique(FDossiersSupprimes, ANumero);
}

void TConvertisseurEleveHistorique::AjouterSanctionSupprimee(uint32_t ANumero) {
  ConvertisseurEleveHistoriqueAjouterUnique(FSanctionsSupprimees, ANumero);
}

void TConvertisseurEleveHistorique::AjouterCommunicationSupprimee(uint32_t ANumero) {
  ConvertisseurEleveHistoriqueAjouterUnique(FCommunicationsSupprimees, ANumero);
}

bool TConvertisseurEleveHistorique::DossierSupprime(uint32_t ANumero) const {
  return ConvertisseurEleveHistoriqueContient(FDossiersSupprimes, ANumero);
}

bool TConvertisseurEleveHistorique::SanctionSupprimee(uint32_t ANumero) const {
  return ConvertisseurEleveHistoriqueContient(FSanctionsSupprimees, ANumero);
}

bool TConvertisseurEleveHistorique::CommunicationSupprimee(uint32_t ANumero) const {
  return ConvertisseurEleveHistoriqueContient(FCommunicationsSupprimees, ANumero);
}

uint32_t TConvertisseurEleveHistorique::NumeroResponsableDeEleveHistorique(uint32_t ANumeroEleveHistorique) {
  if (ANumeroEleveHistorique == 0) return 0;
  // Every old number recorded as moved has its translation too, so walking
  // the flags visits exactly the pairs that can answer.
  for (const auto& [ancien, historique] : Historiques()) {
    if (!historique) continue;
    if (Translater(ancien) != ANumeroEleveHistorique) continue;
    return InfosEleve(ancien).NumeroResponsable;
  }
  return 0;
}

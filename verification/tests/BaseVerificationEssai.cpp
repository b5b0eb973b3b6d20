#include "verification/tests/BaseVerificationEssai.h"

#include <cassert>
#include <cstring>

#include "foundation/InfosChamps.h"
#include "platform/Texte.h"

MK_DEFINIR_CLASSE(TXiClasseV, TXiClientServeur<TypeClasseV>, nullptr)
MK_DEFINIR_CLASSE(TXiRegimeV, TXiClientServeur<TypeRegimeV>, nullptr)
MK_DEFINIR_CLASSE(TXiEleveV, TXiClientServeur<TypeEleveV>, nullptr)
MK_DEFINIR_CLASSE(TXiNoteV, TXiClientServeur<TypeNoteV>, nullptr)
MK_DEFINIR_CLASSE(TBaseVerificationEssai, TBaseXi, nullptr)

void TXiEleveV::DeclarerReferences() {
  DeclarerReference(u"NumeroClasse", FBase->Classes, true);
  DeclarerReference(u"Scolarite.NumeroRegime", FBase->Regimes, true);
}

void TXiNoteV::DeclarerReferences() { DeclarerReference(u"NumeroEleve", FBase->Eleves, false); }

void TBaseVerificationEssai::CreerTables() {
  Classes = new TXiClasseV();
  AjouterTable(Classes);
  Regimes = new TXiRegimeV();
  AjouterTable(Regimes);
  Eleves = new TXiEleveV(this);
  AjouterTable(Eleves);
  Notes = new TXiNoteV(this);
  AjouterTable(Notes);
}

uint32_t TBaseVerificationEssai::CreerClasse(const Chaine& ANom) {
  TypeClasseV classe{0, ANom, 0};
  return Classes->Creer(classe);
}

uint32_t TBaseVerificationEssai::CreerRegime(const Chaine& ANom) {
  TypeRegimeV regime{0, ANom};
  return Regimes->Creer(regime);
}

uint32_t TBaseVerificationEssai::CreerEleve(const Chaine& ANom, uint32_t AClasse, uint32_t ARegime) {
  TypeEleveV eleve{0, ANom, AClasse, TypeScolariteV{ARegime, 2026}, 0};
  return Eleves->Creer(eleve);
}

uint32_t TBaseVerificationEssai::CreerNote(uint32_t AEleve, int32_t AValeur) {
  TypeNoteV note{0, AEleve, AValeur};
  return Notes->Creer(note);
}

void InjecterValeur(TXiClientServeur_* ATable, uint32_t ANumero, const Chaine& AChamp, uint32_t AValeur) {
  const TInfoChamp* champ = TInfosChamps::GetInfoChamp(ATable->GetInfosChamps(), AChamp);
  assert(champ != nullptr && ATable->ArticleExiste(ANumero) && "un champ d'un article existant");
  // Through the in-memory table below the reference checks, so that its
  // indexes follow the new value.
  void* tampon = ATable->AllouerBufferTmp(true);
  ATable->CopierArticle(ANumero, tampon);
  std::memcpy(static_cast<uint8_t*>(tampon) + champ->Offset(), &AValeur, sizeof AValeur);
  [[maybe_unused]] const bool modifie = ATable->TXiCourant::Modifier(ANumero, tampon);
  ATable->LibererBufferTmp(tampon, true);
  assert(modifie && "une valeur que les index de la table acceptent");
}

uint32_t LireValeur(TXiClientServeur_* ATable, uint32_t ANumero, const Chaine& AChamp) {
  const TInfoChamp* champ = TInfosChamps::GetInfoChamp(ATable->GetInfosChamps(), AChamp);
  uint32_t valeur = 0;
  std::memcpy(&valeur, static_cast<const uint8_t*>(ATable->RecordDeNumero(ANumero)) + champ->Offset(), sizeof valeur);
  return valeur;
}

std::string Utf8V(const Chaine& ATexte) { return VersUtf8(ATexte); }

#include "tables/timetable/TableTrv_EtiquetteCours.h"

#include "datacore/EnsembleNumerosArticles.h"
#include "platform/Chaines.h"
#include "tables/common/CleIndex.h"
#include "tables/common/RechercheSansAccents.h"
#include "tables/school-life/TableTrv_MotifAbsenceRessource.h"

MK_DEFINIR_CLASSE(TXiEtiquetteCours_Base, TXiClientServeur<TypeEtiquetteCours>, nullptr)
MK_DEFINIR_CLASSE(TXiEtiquetteCours, TXiEtiquetteCours_Base, nullptr)

TXiEtiquetteCours_Base::TXiEtiquetteCours_Base() {
  FIndexRaison = DeclarerIndex(true, {u"Raison"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiEtiquetteCours_Base::ModeIndexationOrigineCreation>({u"OrigineCreation"});
}

TXiEtiquetteCours::TXiEtiquetteCours() { FEtiquettesProtegees = new TEnsembleNumerosArticles(this); }

TXiEtiquetteCours::~TXiEtiquetteCours() { delete FEtiquettesProtegees; }

void TXiEtiquetteCours::InitialiserArticle(TypeEtiquetteCours& AArticle) {
  TXiEtiquetteCours_Base::InitialiserArticle(AArticle);
  AArticle.OrigineCreation = OCEC_Utilisateur;
}

bool TXiEtiquetteCours::EstSupprimable(uint32_t ANumero) { return !FEtiquettesProtegees->Contains(ANumero); }

TypeModeIndexation TXiEtiquetteCours::ModeIndexationOrigineCreation(const TypeEtiquetteCours& AArticle) {
  return OriginesPredefiniesEtiquette.Contient(AArticle.OrigineCreation) ? modeUnique : modeNonIndexe;
}

uint32_t TXiEtiquetteCours::NumeroEtiquetteDeRaison(const Chaine& ARaison) {
  return NumeroDeCle(FIndexRaison, {ARaison});
}

uint32_t TXiEtiquetteCours::NumeroEtiquetteDeRaisonSansAccents(const Chaine& ARaison, bool ASansAccents) {
  if (!ASansAccents) return NumeroEtiquetteDeRaison(ARaison);
  // Only the first label at the place of the ASCII text is compared, both
  // sides trimmed. The place is that of the trimmed text: the index's
  // collation puts "abc " after "Abç", and a trailing blank must not make
  // the search land past the label it asks for.
  const Chaine raison = Trim(ARaison);
  return NumeroSansAccents(FIndexRaison, {ChaineVue(raison)}, true);
}

uint32_t TXiEtiquetteCours::NumeroEtiquetteDOrigine(TypeOrigineCreationEtiquetteCours AOrigine) {
  return NumeroDeCle(FIndexOrigineCreation, {AOrigine});
}

void TXiEtiquetteCours::RaisonEtiquette(uint32_t ANumero, Chaine& ARaison) {
  const TypeEtiquetteCours* etiquette = RecordSiExiste(*this, ANumero);
  ARaison = etiquette != nullptr ? etiquette->Raison : Chaine();
}

void TXiEtiquetteCours::RaisonEtiquetteDOrigine(TypeOrigineCreationEtiquetteCours AOrigine, Chaine& ARaison) {
  ARaison.clear();
  if (AOrigine == OCEC_Utilisateur) return;
  RaisonEtiquette(NumeroEtiquetteDOrigine(AOrigine), ARaison);
}

void TXiEtiquetteCours::LibelleEtiquettePourGenre(uint32_t ANumero, TypeGenreRessource AGenre, Chaine& ALibelle) {
  ALibelle.clear();
  const TypeEtiquetteCours* etiquette = RecordSiExiste(*this, ANumero);
  const auto genre = static_cast<size_t>(AGenre);
  if (etiquette != nullptr && genre < etiquette->Libelles.size()) ALibelle = etiquette->Libelles[genre];
}

void TXiEtiquetteCours::LibelleEtiquetteDOriginePourGenre(TypeOrigineCreationEtiquetteCours AOrigine,
                                                          TypeGenreRessource AGenre, Chaine& ALibelle) {
  ALibelle.clear();
  if (AOrigine == OCEC_Utilisateur) return;
  LibelleEtiquettePourGenre(NumeroEtiquetteDOrigine(AOrigine), AGenre, ALibelle);
}

TypeOrigineCreationEtiquetteCours TXiEtiquetteCours::OrigineEtiquetteDeStatutMotif(TypeStatutMotif AStatut) {
  switch (AStatut) {
    case TypeStatutMotif::Administratif:
      return OCEC_Pre_AbsProfMotifAdmn;
    case TypeStatutMotif::Personnel:
      return OCEC_Pre_AbsProfMotifPerso;
    case TypeStatutMotif::Accompagnateur:
      return OCEC_Pre_AbsProfMotifAcc;
    case TypeStatutMotif::AbsEleve:
      return OCEC_Pre_AbsenceClasse;
    default:
      return OCEC_Pre_ATraiter;
  }
}

bool TXiEtiquetteCours::AjouterEtiquetteProtegee(uint32_t ANumero) {
  // A change of the transaction state: a rollback takes the protection back.
  Materialiser();
  return FEtiquettesProtegees->Add(ANumero);
}

bool TXiEtiquetteCours::EstEtiquetteProtegee(uint32_t ANumero) const {
  return FEtiquettesProtegees->Contains(ANumero);
}

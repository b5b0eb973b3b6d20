#include "tables/structure/TableTrv_MaquetteReleve.h"

#include "platform/Assertions.h"
#include "platform/Chaines.h"
#include "tables/common/RessourcesTablesReference.h"
#include "tables/communication/TableTrv_Entete.h"

MK_DEFINIR_CLASSE(TXiMaquetteReleve_Base, TXiClientServeur<TypeMaquetteReleve>, nullptr)
MK_DEFINIR_CLASSE(TXiMaquetteReleve, TXiMaquetteReleve_Base, nullptr)

namespace {

// White (TColor 0x00BBGGRR).
constexpr int32_t cCouleurFondParDefaut = 0xFFFFFF;

}  // namespace

TXiMaquetteReleve_Base::TXiMaquetteReleve_Base(TXiEntete* AEntetes) : FEntetes(AEntetes) {
  MK_ASSERT(AEntetes != nullptr, LoadResString(rsMaquetteReleveSansEntetes));
  FIndexLibelle = DeclarerIndex(true, {u"Libelle"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiMaquetteReleve_Base::ModeIndexationOrigineCreation>({u"OrigineCreation"});
  FIndexNumeroEntete = DeclarerIndex(false, {u"NumeroEntete"});
}

void TXiMaquetteReleve_Base::DeclarerReferences() {
  TXiClientServeur<TypeMaquetteReleve>::DeclarerReferences();
  DeclarerReference(u"NumeroEntete", FEntetes, false);
}

TXiMaquetteReleve::TXiMaquetteReleve(TXiEntete* AEntetes) : TXiMaquetteReleve_Base(AEntetes) {}

bool TXiMaquetteReleve::EstModifiable(uint32_t ANumero) {
  return EstOrigineCreationDans(*this, ANumero, &TypeMaquetteReleve::OrigineCreation,
                                TypeOrigineCreationMaquetteReleve::OCMR_Utilisateur,
                                TypeOrigineCreationMaquetteReleve::OCMR_Utilisateur);
}

bool TXiMaquetteReleve::EstSupprimable(uint32_t ANumero) { return TXiMaquetteReleve::EstModifiable(ANumero); }

void TXiMaquetteReleve::InitialiserArticle(TypeMaquetteReleve& AArticle) {
  TXiMaquetteReleve_Base::InitialiserArticle(AArticle);
  AArticle.OrigineCreation = TypeOrigineCreationMaquetteReleve::OCMR_Utilisateur;
  AArticle.TitreReleve = LoadResString(rsMaquetteReleveTitreParDefaut);
  AArticle.AfficherEnteteEtablissement = Boolean(true);
  AArticle.NomEntete = LoadResString(rsMaquetteReleveEnTete);
  AArticle.AfficherNaissance = Boolean(true);
  AArticle.AfficherEffectif = Boolean(true);
  AArticle.AfficherCommentaire = Boolean(true);
  AArticle.AfficherCoefficients = Boolean(true);
  AArticle.AfficherAbsence = Boolean(true);
  AArticle.AfficherRetard = Boolean(true);
  AArticle.OrientationPortrait = Boolean(true);
  AArticle.AfficherDestinataire = AD_AfficherAdresse;
  AArticle.AfficherSignature = Boolean(false);
  AArticle.AfficherNomCoSignataire = Boolean(false);
  AArticle.AfficherCoSignature = Boolean(false);
  AArticle.NomSignataire = LoadResString(rsMaquetteReleveSignataireChefEtablissement);
  AArticle.NomCoSignataire = LoadResString(rsMaquetteReleveSignataireChefEtablissementAdjoint);
  for (TypeEsthetiqueReleve& esthetique : AArticle.EsthetiqueReleve) {
    esthetique.AvecCadre = Boolean(false);
    esthetique.CouleurFond = cCouleurFondParDefaut;
  }
  AArticle.NumeroEntete = FEntetes->NumeroEnteteParDefaut();
}

TypeModeIndexation TXiMaquetteReleve::ModeIndexationOrigineCreation(const TypeMaquetteReleve& AArticle) {
  return AArticle.OrigineCreation == TypeOrigineCreationMaquetteReleve::OCMR_Pre_Standard ? modeUnique : modeNonIndexe;
}

bool TXiMaquetteReleve::EstLibelleStandard(const Chaine& ALibelle) {
  // The stored label of older forms, not a translated text.
  return AnsiSameText(Trim(ALibelle), u"Standard");
}

#include "tables/marks/TableTrv_Bulletin.h"

#include "platform/Chaines.h"
#include "tables/common/ArticlesProteges.h"
#include "tables/common/CleIndex.h"
#include "tables/communication/TableTrv_Entete.h"
#include "tables/common/RessourcesTablesEnseignement.h"

MK_DEFINIR_CLASSE(TXiBulletin_Base, TXiClientServeur<TypeBulletin>, nullptr)
MK_DEFINIR_CLASSE(TXiBulletin, TXiBulletin_Base, nullptr)

namespace {

TypeIntituleBulletin Intitule(const TResourceString& ATexte, bool AAffiche) {
  return TypeIntituleBulletin{LoadResString(ATexte), AAffiche};
}

}  // namespace

TXiBulletin_Base::TXiBulletin_Base(TXiEntete* AEntetes) : FEntetes(AEntetes) {
  FIndexNom = DeclarerIndex(true, {u"Nom"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiBulletin_Base::ModeIndexationOrigineCreation>({u"OrigineCreation"});
  FIndexEntete = DeclarerIndex(false, {u"NumeroEntete"});
}

void TXiBulletin_Base::DeclarerReferences() {
  TXiClientServeur<TypeBulletin>::DeclarerReferences();
  DeclarerReference(u"NumeroEntete", FEntetes, false);
}

TXiBulletin::TXiBulletin(TXiEntete* AEntetes) : TXiBulletin_Base(AEntetes) {
  FBulletinsProteges = new TArticlesProteges(this);
}

bool TXiBulletin::EstModifiable(uint32_t ANumero) { return !FBulletinsProteges->Contient(ANumero); }

bool TXiBulletin::EstSupprimable(uint32_t ANumero) { return !FBulletinsProteges->Contient(ANumero); }

void TXiBulletin::Vider() {
  TXiBulletin_Base::Vider();
  FNumeroBulletinParDefaut = 0;
}

void TXiBulletin::InitialiserArticle(TypeBulletin& AArticle) {
  TXiBulletin_Base::InitialiserArticle(AArticle);
  AArticle.OrigineCreation = OCB_Utilisateur;
  AArticle.Titre = LoadResString(rsBulletinTitreParDefaut);
  AArticle.AfficherEnTete = true;
  AArticle.NomEntete = LoadResString(rsBulletinNomEnteteParDefaut);
  AArticle.AfficherNaissance = true;
  AArticle.AfficherEffectif = true;
  AArticle.AfficherProfPrincipal = true;
  AArticle.AfficherDestinataire = AD_AfficherAdresse;
  AArticle.DestinataireFormatEnveloppe = true;
  AArticle.AfficherMoyenneEleve = true;
  AArticle.AfficherMoyenneEleveEnGras = true;
  AArticle.AfficherMoyenneClasse = true;
  AArticle.EvolutionEleve = TypeEvolutionEleve{false, TypeModeCalculEvolution::ASaisir, 0};
  AArticle.AfficherMoyenneGenerale = true;
  AArticle.Appreciations = {Intitule(rsBulletinAppreciations, true), Intitule(rsBulletinProgression, false),
                            Intitule(rsBulletinConseil, false)};
  AArticle.NombreAppreciations = 3;
  AArticle.AfficherAbsences_Pied = true;
  AArticle.AfficherRetards_Pied = true;
  AArticle.OrientationVisible[CO_DemandeFamilleT2] = true;
  AArticle.OrientationVisible[CO_DemandeFamilleT3] = true;
  AArticle.OrientationVisible[CO_AvisConseil] = true;
  AArticle.OrientationVisible[CO_DecisionConseil] = true;
  AArticle.AppreciationsGenerales[AG_Assiduite] = Intitule(rsBulletinAssiduite, false);
  AArticle.AppreciationsGenerales[AG_Autonomie] = Intitule(rsBulletinAutonomie, false);
  AArticle.AppreciationsGenerales[AG_Globale] = Intitule(rsBulletinAppreciationGlobale, true);
  AArticle.AppreciationsGenerales[AG_Commentaire1] = Intitule(rsBulletinCommentaire1, false);
  AArticle.AppreciationsGenerales[AG_Commentaire2] = Intitule(rsBulletinCommentaire2, false);
  AArticle.AppreciationsGenerales[AG_Commentaire3] = Intitule(rsBulletinCommentaire3, false);
  AArticle.AppreciationsGenerales[AG_CPE] = Intitule(rsBulletinAppreciationCPE, true);
  AArticle.AppreciationsGenerales[AG_Mention] = Intitule(rsBulletinMentions, false);
  AArticle.NombreAppreciationsGenerales = 3;
  AArticle.ASSR = Intitule(rsBulletinASSR, false);
  AArticle.B2I = Intitule(rsBulletinB2I, false);
  AArticle.AFPS = Intitule(rsBulletinAFPS, false);
  AArticle.NomSignataire = LoadResString(rsBulletinNomSignataire);
  AArticle.NomCoSignataire = LoadResString(rsBulletinNomCoSignataire);
  AArticle.OrientationPortrait = true;
  for (TypeEsthetiqueBulletin& bloc : AArticle.EsthetiqueBulletin)
    bloc = TypeEsthetiqueBulletin{false, cCouleurFondBulletinParDefaut};
  AArticle.NumeroEntete = FEntetes != nullptr ? FEntetes->NumeroEnteteParDefaut() : 0;
}

TypeModeIndexation TXiBulletin::ModeIndexationOrigineCreation(const TypeBulletin& AArticle) {
  return ::ModeIndexationOrigineCreation(AArticle.OrigineCreation, OCB_Pre_Standard, OCB_Pre_Standard);
}

uint32_t TXiBulletin::NumeroBulletinPredefini(TypeOrigineCreationBulletin AOrigine) {
  if (AOrigine != OCB_Pre_Standard) return 0;
  return NumeroDeCle(FIndexOrigineCreation, {AOrigine});
}

void TXiBulletin::AjouterBulletinProtege(uint32_t ANumero) { FBulletinsProteges->Ajouter(ANumero); }

bool TXiBulletin::EstOrientationVisible(uint32_t ANumero, TypeGenreOrientation AGenre) const {
  if (!ArticleExiste(ANumero) || AGenre > CO_OrientationEffective) return false;
  return static_cast<const TypeBulletin*>(RecordDeNumero(ANumero))->OrientationVisible[AGenre];
}

bool TXiBulletin::EstAvecECTS(uint32_t ANumero) const {
  return ArticleExiste(ANumero) && static_cast<const TypeBulletin*>(RecordDeNumero(ANumero))->AfficherECTS;
}

bool TXiBulletin::AucunBulletinAvecECTS() {
  TParcoursIndex parcours;
  InitParcours(parcours);
  while (ParcoursSuivant(parcours))
    if (EstAvecECTS(parcours.NumeroCourant)) return false;
  return true;
}

bool TXiBulletin::EstNomStandard(const Chaine& ANom) { return AnsiSameText(ANom, LoadResString(rsBulletinStandard)); }

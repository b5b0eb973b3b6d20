#include "storage/school-life/NetTableTrv_SuiviAbsenceRetard.h"

#include "base/BaseXiTrv.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/school-life/TableTrv_AbsenceInternat.h"
#include "tables/school-life/TableTrv_AbsenceRepas.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/school-life/TableTrv_Media.h"
#include "tables/school-life/TableTrv_Retard.h"
#include "tables/communication/TableTrv_SMSType.h"

MK_COPIES_STOCKEES(TypeNetSuiviAbsenceRetard, TypeSuiviAbsenceRetard);
MK_COPIES_STOCKEES_LECTURE(TypeNetSuivisVLMAvant11_0_0, TypeSuiviAbsenceRetard);

MK_DEFINIR_CLASSE(TNetSuiviAbsenceRetard, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetSuivisVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetSuivisVLMAvant12_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetSuivisVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace NetTableTrv_SuiviAbsenceRetard {

TypeGenreAbsenceRetard GenreDeGenreSuivi(uint16_t AGenreSuivi) {
  switch (AGenreSuivi & 0xFF) {
    case 1: return GAR_Retard;
    case 3: return GAR_AbsenceRepas;
    case 4: return GAR_AbsenceInternat;
    default: return GAR_Absence;
  }
}

}  // namespace NetTableTrv_SuiviAbsenceRetard

namespace {

// The table of the element followed up: the one of its genre; nil for a
// genre outside the four kinds (and without base object).
TXiClientServeur_* NetTableTrv_SuiviAbsenceRetardTableElement(TNetXiTrv* ANetXi, TypeGenreAbsenceRetard AGenre,
                                                              bool& AGenreConnu) {
  AGenreConnu = AGenre <= GAR_AbsenceInternat;
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  if (base == nullptr) return nullptr;
  switch (AGenre) {
    case GAR_Absence: return base->XiAbsenceEleve();
    case GAR_Retard: return base->XiRetard();
    case GAR_AbsenceRepas: return base->XiAbsenceRepas();
    case GAR_AbsenceInternat: return base->XiAbsenceInternat();
    default: return nullptr;
  }
}

TXiClientServeur_* NetTableTrv_SuiviAbsenceRetardLettres(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiLettreType()) : nullptr;
}

TXiClientServeur_* NetTableTrv_SuiviAbsenceRetardSMS(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiSMSType()) : nullptr;
}

TXiClientServeur_* NetTableTrv_SuiviAbsenceRetardMedias(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiMedia()) : nullptr;
}

TXiClientServeur_* NetTableTrv_SuiviAbsenceRetardPersonnels(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiPersonnel()) : nullptr;
}

// The genre, the element of that genre and the two templates.
void NetTableTrv_SuiviAbsenceRetardReferences(TNetXiTrv* ANetXi, TypeGenreAbsenceRetard AGenre,
                                              uint32_t AIdentRessource, uint32_t AIdentLettreType,
                                              uint32_t AIdentSMSType, TypeSuiviAbsenceRetard& AArticle,
                                              IPtr<IResultat>& AErreur) {
  TXiClientServeur_* proprietaire = ANetXi->GetXi();
  AArticle.GenreAbsenceRetard = AGenre;
  bool genreConnu = false;
  TXiClientServeur_* elements = NetTableTrv_SuiviAbsenceRetardTableElement(ANetXi, AGenre, genreConnu);
  AArticle.NumeroElement =
      genreConnu ? IdentVersNumero(elements, AIdentRessource, true, 0, false, AErreur, proprietaire) : 0;
  AArticle.NumeroLettreType = IdentVersNumero(NetTableTrv_SuiviAbsenceRetardLettres(ANetXi), AIdentLettreType, false, 0,
                                              false, AErreur, proprietaire);
  AArticle.NumeroSMSType =
      IdentVersNumero(NetTableTrv_SuiviAbsenceRetardSMS(ANetXi), AIdentSMSType, false, 0, false, AErreur, proprietaire);
}

void NetTableTrv_SuiviAbsenceRetardEchangeDepuisNet(TNetXiTrv* ANetXi, const TypeNetEchange& ANet,
                                                    TypeEchange& AEchange, IPtr<IResultat>& AErreur) {
  AEchange.NumeroMedia = IdentVersNumero(NetTableTrv_SuiviAbsenceRetardMedias(ANetXi), ANet.IdentMedia, false, 0, false,
                                         AErreur, ANetXi->GetXi());
  AEchange.NumeroPersonnel = IdentVersNumero(NetTableTrv_SuiviAbsenceRetardPersonnels(ANetXi), ANet.IdentPersonnel,
                                             false, 0, false, AErreur, ANetXi->GetXi());
  AEchange.Date = ANet.Date;
  AEchange.Interlocuteur = ANet.Interlocuteur;
}

void NetTableTrv_SuiviAbsenceRetardEchangeVersNet(TNetXiTrv* ANetXi, const TypeEchange& AEchange, TypeNetEchange& ANet,
                                                  IPtr<IResultat>& AErreur) {
  ANet.IdentMedia = NumeroVersIdent(NetTableTrv_SuiviAbsenceRetardMedias(ANetXi), AEchange.NumeroMedia, false, 0, false,
                                    AErreur, ANetXi->GetXi());
  ANet.IdentPersonnel = NumeroVersIdent(NetTableTrv_SuiviAbsenceRetardPersonnels(ANetXi), AEchange.NumeroPersonnel,
                                        false, 0, false, AErreur, ANetXi->GetXi());
  ANet.Date = AEchange.Date;
  ANet.Interlocuteur = AEchange.Interlocuteur;
}

// The two forms of the grades product from 11 to below 20.
void NetTableTrv_SuiviAbsenceRetardVLM(TNetXiTrv* ANetXi, const TypeNetSuivisVLMAvantTarvik& ANet,
                                       TypeSuiviAbsenceRetard& AArticle, IPtr<IResultat>& AErreur) {
  AArticle.Ident = ANet.Ident;
  AArticle.Commentaire = ANet.Commentaire;
  AArticle.Deploye = ANet.Deploye;
  AArticle.PublicationWeb = ANet.PublicationWeb;
  NetTableTrv_SuiviAbsenceRetardReferences(ANetXi, NetTableTrv_SuiviAbsenceRetard::GenreDeGenreSuivi(ANet.GenreSuivi),
                                           ANet.IdentRessource, ANet.IdentLettreType, ANet.IdentSMSType, AArticle,
                                           AErreur);
  NetTableTrv_SuiviAbsenceRetardEchangeDepuisNet(ANetXi, ANet.Envoi, AArticle.Envoi, AErreur);
  NetTableTrv_SuiviAbsenceRetardEchangeDepuisNet(ANetXi, ANet.Reponse, AArticle.Reponse, AErreur);
}

// An exchange below 11: its agent becomes a staff member through the
// translator the old agents' table fills; an agent never recorded is none.
void NetTableTrv_SuiviAbsenceRetardEchangeAvant11(TNetXiTrv* ANetXi, const TypeNetEchangeVLMAvant11& ANet,
                                                  TypeEchange& AEchange, IPtr<IResultat>& AErreur) {
  AEchange.NumeroMedia = IdentVersNumero(NetTableTrv_SuiviAbsenceRetardMedias(ANetXi), ANet.IdentMedia, false, 0, false,
                                         AErreur, ANetXi->GetXi());
  const uint32_t identPersonnel = ConvertisseursNetXiTrv::Translater(ANetXi, u"AgentVlmEnPersonnel", ANet.IdentAgent);
  AEchange.NumeroPersonnel = IdentVersNumero(NetTableTrv_SuiviAbsenceRetardPersonnels(ANetXi), identPersonnel, false, 0,
                                             false, AErreur, ANetXi->GetXi());
  AEchange.Date = ANet.Date;
  AEchange.Interlocuteur = ANet.Interlocuteur.EnChaine();
}

}  // namespace

void TNetSuiviAbsenceRetard::ConvertirDepuisNet(const TypeNetSuiviAbsenceRetard& ANet, TypeSuiviAbsenceRetard& AArticle,
                                                IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  // The genre is the low byte of the stored word, kept as it is.
  NetTableTrv_SuiviAbsenceRetardReferences(this, static_cast<TypeGenreAbsenceRetard>(ANet.GenreAbsenceRetard & 0xFF),
                                           ANet.IdentRessource, ANet.IdentLettreType, ANet.IdentSMSType, AArticle,
                                           AErreur);
  NetTableTrv_SuiviAbsenceRetardEchangeDepuisNet(this, ANet.Envoi, AArticle.Envoi, AErreur);
  NetTableTrv_SuiviAbsenceRetardEchangeDepuisNet(this, ANet.Reponse, AArticle.Reponse, AErreur);
}

void TNetSuiviAbsenceRetard::ConvertirVersNet(const TypeSuiviAbsenceRetard& AArticle, TypeNetSuiviAbsenceRetard& ANet,
                                              IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TXiClientServeur_* proprietaire = GetXi();
  CopierChampsVersNet(AArticle, ANet);
  ANet.GenreAbsenceRetard = static_cast<uint16_t>(AArticle.GenreAbsenceRetard);
  bool genreConnu = false;
  TXiClientServeur_* elements =
      NetTableTrv_SuiviAbsenceRetardTableElement(this, AArticle.GenreAbsenceRetard, genreConnu);
  ANet.IdentRessource =
      genreConnu ? NumeroVersIdent(elements, AArticle.NumeroElement, true, 0, false, AErreur, proprietaire) : 0;
  ANet.IdentLettreType = NumeroVersIdent(NetTableTrv_SuiviAbsenceRetardLettres(this), AArticle.NumeroLettreType, false,
                                         0, false, AErreur, proprietaire);
  ANet.IdentSMSType = NumeroVersIdent(NetTableTrv_SuiviAbsenceRetardSMS(this), AArticle.NumeroSMSType, false, 0, false,
                                      AErreur, proprietaire);
  NetTableTrv_SuiviAbsenceRetardEchangeVersNet(this, AArticle.Envoi, ANet.Envoi, AErreur);
  NetTableTrv_SuiviAbsenceRetardEchangeVersNet(this, AArticle.Reponse, ANet.Reponse, AErreur);
  // No field of the row holds them.
  ANet.NomModeleCourrier.clear();
  ANet.NomFichier.clear();
}

void TNetSuivisVLMAvantTarvik::ConvertirDepuisNet(const TypeNetSuivisVLMAvantTarvik& ANet,
                                                  TypeSuiviAbsenceRetard& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_SuiviAbsenceRetardVLM(this, ANet, AArticle, AErreur);
}

void TNetSuivisVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetSuivisVLMAvant12_0_0& ANet,
                                                  TypeSuiviAbsenceRetard& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_SuiviAbsenceRetardVLM(this, ANet, AArticle, AErreur);
}

void TNetSuivisVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetSuivisVLMAvant11_0_0& ANet,
                                                  TypeSuiviAbsenceRetard& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  NetTableTrv_SuiviAbsenceRetardReferences(this, NetTableTrv_SuiviAbsenceRetard::GenreDeGenreSuivi(ANet.GenreSuivi),
                                           ANet.IdentRessource, ANet.IdentLettreType, ANet.IdentSMSType, AArticle,
                                           AErreur);
  const TypeNetEchangeVLMAvant11 envoi = ANet.Envoi;
  const TypeNetEchangeVLMAvant11 reponse = ANet.Reponse;
  NetTableTrv_SuiviAbsenceRetardEchangeAvant11(this, envoi, AArticle.Envoi, AErreur);
  NetTableTrv_SuiviAbsenceRetardEchangeAvant11(this, reponse, AArticle.Reponse, AErreur);
}

TNetXi* TInstanciateurSuiviAbsenceRetard::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ChoisirClasse(ANetBase, ClasseNetXi<TNetSuiviAbsenceRetard>(),
                                           {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetSuivisVLMAvant11_0_0>()),
                                            FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetSuivisVLMAvant12_0_0>()),
                                            FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetSuivisVLMAvantTarvik>())});
  return Enregistrer(ANetBase, classe, TXiSuiviAbsenceRetard::StaticClass(), u"SUIVIABSENCERETARD", u".SUI",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}

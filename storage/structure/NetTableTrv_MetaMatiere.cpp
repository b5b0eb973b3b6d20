#include "storage/structure/NetTableTrv_MetaMatiere.h"

#include "base/BaseXiTrv.h"
#include "platform/Chaines.h"
#include "platform/Format.h"
#include "services/interfaces/ServiceTrv_MetaMatiere.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"

MK_COPIES_STOCKEES(TypeNetMetaMatiere, TypeMetaMatiere);
MK_COPIES_STOCKEES_LECTURE(TypeNetMetaMatiereVlmAvant2000, TypeMetaMatiere);
MK_COPIES_STOCKEES_LECTURE(TypeNetMetaMatiereQELAvant20_0_0, TypeMetaMatiere);
MK_COPIES_STOCKEES_LECTURE(TypeNetMetaMatiereVLMAvant12_0_0, TypeMetaMatiere);
MK_COPIES_STOCKEES_LECTURE(TypeNetMetaMatiereVLMAvant11_0_0, TypeMetaMatiere);
MK_COPIES_STOCKEES_LECTURE(TypeNetMetaMatiereTessarinVLMAvant11_0_0, TypeMetaMatiere);

MK_DEFINIR_CLASSE(TNetMetaMatiere, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetMetaMatiereVlmAvant2000, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetMetaMatiereQELAvant20_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetMetaMatiereVLMAvant12_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetMetaMatiereVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetMetaMatiereTessarinVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxMetaMatiere, TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace NetTableTrv_MetaMatiere {

const TypeMetaMatierePredefinie cMetaMatieresPredefinies[cNbMetaMatieresPredefinies] = {
    {OCMM_Pre_Francais, u"FRANCAIS", &rsStockageMetaMatiereFrancais, &rsStockageMetaMatiereFrancaisLong, u"LANGFRANC"},
    {OCMM_Pre_Mathematiques, u"MATHEMATIQUES", &rsStockageMetaMatiereMathematiques,
     &rsStockageMetaMatiereMathematiquesLong, u"MATH"},
    {OCMM_Pre_LV1, u"LV1", &rsStockageMetaMatiereLV1, &rsStockageMetaMatiereLV1Long, u"LVE-A2"},
    {OCMM_Pre_SVT, u"SVT", &rsStockageMetaMatiereSVT, &rsStockageMetaMatiereSVTLong, u"MATH"},
    {OCMM_Pre_PhysiqueChimie, u"PHYSIQUE-CHIMIE", &rsStockageMetaMatierePhysiqueChimie,
     &rsStockageMetaMatierePhysiqueChimieLong, u"MATH"},
    {OCMM_Pre_EPS, u"EPS", &rsStockageMetaMatiereEPS, &rsStockageMetaMatiereEPSLong, u"AUTOINI"},
    {OCMM_Pre_ArtsPlastiques, u"ARTS PLASTIQUES", &rsStockageMetaMatiereArtsPlastiques,
     &rsStockageMetaMatiereArtsPlastiquesLong, u"HUMAN"},
    {OCMM_Pre_EducationMusicale, u"EDUCATION MUSICALE", &rsStockageMetaMatiereEducationMusicale,
     &rsStockageMetaMatiereEducationMusicaleLong, u"HUMAN"},
    {OCMM_Pre_Technologie, u"TECHNOLOGIE", &rsStockageMetaMatiereTechnologie, &rsStockageMetaMatiereTechnologieLong,
     u"INFCOM"},
    {OCMM_Pre_LV2, u"LV2", &rsStockageMetaMatiereLV2, &rsStockageMetaMatiereLV2Long, u"LVE-A2"},
    {OCMM_Pre_Latin, u"LATIN", &rsStockageMetaMatiereLatin, &rsStockageMetaMatiereLatinLong, u"AUTOINI"},
    {OCMM_Pre_Grec, u"GREC", &rsStockageMetaMatiereGrec, &rsStockageMetaMatiereGrecLong, u"AUTOINI"},
    {OCMM_Pre_LangueRegionale, u"LANGUE REGIONALE", &rsStockageMetaMatiereLangueRegionale,
     &rsStockageMetaMatiereLangueRegionaleLong, u"AUTOINI"},
    {OCMM_Pre_HistoireGeographie, u"HISTOIRE-GEOGRAPHIE", &rsStockageMetaMatiereHistoireGeographie,
     &rsStockageMetaMatiereHistoireGeographieLong, u"HUMAN"},
    {OCMM_Pre_EducationCivique, u"EDUCATION CIVIQUE", &rsStockageMetaMatiereEducationCivique,
     &rsStockageMetaMatiereEducationCiviqueLong, u"CIVIQ"},
    {OCMM_Pre_SciencesPhysiques, u"SCIENCES PHYSIQUES", &rsStockageMetaMatiereSciencesPhysiques,
     &rsStockageMetaMatiereSciencesPhysiquesLong, u"MATH"},
    {OCMM_Pre_VieSocialeEtPprofessionnelle, u"PREVENTION SANTE ENVIRONNEMENT",
     &rsStockageMetaMatiereVieSocialeEtPprofessionnelle, &rsStockageMetaMatiereVieSocialeEtPprofessionnelleLong,
     u"CIVIQ"},
    {OCMM_Pre_EducationArtistique, u"EDUCATION ARTISTIQUE", &rsStockageMetaMatiereEducationArtistique,
     &rsStockageMetaMatiereEducationArtistiqueLong, u"HUMAN"},
    {OCMM_Pre_HistGeoEdCivique, u"HIST-GEO-ED.CIVIQUE", &rsStockageMetaMatiereHistGeoEdCivique,
     &rsStockageMetaMatiereHistGeoEdCiviqueLong, u"HUMAN"},
    {OCMM_Pre_EconomieFamillialeEtSociale, u"ECONOMIE FAMILIALE ET SOCIALE",
     &rsStockageMetaMatiereEconomieFamillialeEtSociale, &rsStockageMetaMatiereEconomieFamillialeEtSocialeLong,
     u"CIVIQ"},
    {OCMM_Pre_EducationSocioCulturelle, u"EDUCATION SOCIO-CULTURELLE", &rsStockageMetaMatiereEducationSocioCulturelle,
     &rsStockageMetaMatiereEducationSocioCulturelleLong, u"CIVIQ"},
    {OCMM_Pre_SciencesBiologiques, u"TECHNO. SC. BIOLOGIQUES SC. PHYSIQUES", &rsStockageMetaMatiereSciencesBiologiques,
     &rsStockageMetaMatiereSciencesBiologiquesLong, u"MATH"},
    {OCMM_Pre_SectTechnAgricTert, u"SECT.TECHN.AGRIC.TERT.", &rsStockageMetaMatiereSectTechnAgricTert,
     &rsStockageMetaMatiereSectTechnAgricTertLong, u"INFCOM"},
    {OCMM_Pre_DecouvProfession6H, u"DECOUV. PROFESSION. 6H", &rsStockageMetaMatiereDecouvProfession6H,
     &rsStockageMetaMatiereDecouvProfession6HLong, u"AUTOINI"},
    {OCMM_Pre_DecouvProfession3H, u"DECOUV. PROFESSION. 3H", &rsStockageMetaMatiereDecouvProfession3H,
     &rsStockageMetaMatiereDecouvProfession3HLong, u"AUTOINI"},
    {OCMM_Pre_VieScolaire, u"VIE SCOLAIRE", &rsStockageMetaMatiereVieScolaire, &rsStockageMetaMatiereVieScolaireLong,
     u"CIVIQ"},
    {OCMM_Pre_B2I, u"B2I", &rsStockageMetaMatiereB2I, &rsStockageMetaMatiereB2ILong, u"INFCOM"},
    {OCMM_Pre_NiveauA2EnLangueEtrangere, u"NIVEAU A2 EN LANGUE ETRANGERE",
     &rsStockageMetaMatiereNiveauA2EnLangueEtrangere, &rsStockageMetaMatiereNiveauA2EnLangueEtrangereLong, u"LVE-A2"},
    {OCMM_Pre_NiveauA2EnLangueRegionale, u"NIVEAU A2 EN LANGUE REGIONALE",
     &rsStockageMetaMatiereNiveauA2EnLangueRegionale, &rsStockageMetaMatiereNiveauA2EnLangueRegionaleLong, u"LVE-A2"},
};

TypeOrigineCreationMetaMatiere OrigineDeLibelle(const Chaine& ALibelle, bool ASupprimable) {
  if (!ASupprimable) return OCMM_Utilisateur;
  for (const TypeMetaMatierePredefinie& predefinie : cMetaMatieresPredefinies)
    if (AnsiSameText(ALibelle, predefinie.LibelleFixe)) return predefinie.Origine;
  return OCMM_Utilisateur;
}

}  // namespace NetTableTrv_MetaMatiere

namespace {

TXiClientServeur_* NetTableTrv_MetaMatierePiliers(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiPilierDeCompetence()) : nullptr;
}

// A stored origin beyond the enumeration cannot name a built-in row: the
// row is read as a user's and the value reported.
TypeOrigineCreationMetaMatiere NetTableTrv_MetaMatiereOrigine(TNetXiTrv* ANetXi,
                                                              TypeOrigineCreationMetaMatiere AOrigine,
                                                              IPtr<IResultat>& AErreur) {
  if (static_cast<uint8_t>(AOrigine) <= static_cast<uint8_t>(OCMM_Pre_HistoireDesArts)) return AOrigine;
  ANetXi->AjouterErreurConversionLecture(
      AErreur, Format(LoadResString(rsStockageOrigineCreationInconnue), {static_cast<int>(AOrigine)}));
  return OCMM_Utilisateur;
}

// The records of the grades product below 12 read alike: the origin from
// the label and the deletable flag, no pillar.
template <class TStocke>
void NetTableTrv_MetaMatiereLireSansOrigine(const TStocke& ANet, TypeMetaMatiere& AArticle) {
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = NetTableTrv_MetaMatiere::OrigineDeLibelle(AArticle.Libelle, ANet.Supprimable);
  AArticle.NumeroPilierDeCompetence = 0;
}

}  // namespace

void TNetMetaMatiere::ConvertirDepuisNet(const TypeNetMetaMatiere& ANet, TypeMetaMatiere& AArticle,
                                         IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = NetTableTrv_MetaMatiereOrigine(this, ANet.OrigineCreation, AErreur);
  AArticle.NumeroPilierDeCompetence = IdentVersNumero(NetTableTrv_MetaMatierePiliers(this),
                                                      ANet.IdentPilierDeCompetence, false, 0, false, AErreur, GetXi());
}

void TNetMetaMatiere::ConvertirVersNet(const TypeMetaMatiere& AArticle, TypeNetMetaMatiere& ANet,
                                       IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentPilierDeCompetence = NumeroVersIdent(NetTableTrv_MetaMatierePiliers(this),
                                                 AArticle.NumeroPilierDeCompetence, false, 0, false, AErreur, GetXi());
}

void TNetMetaMatiereVlmAvant2000::ConvertirDepuisNet(const TypeNetMetaMatiereVlmAvant2000& ANet,
                                                     TypeMetaMatiere& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.OrigineCreation = NetTableTrv_MetaMatiereOrigine(this, ANet.OrigineCreation, AErreur);
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroPilierDeCompetence = IdentVersNumero(NetTableTrv_MetaMatierePiliers(this),
                                                      ANet.IdentPilierDeCompetence, false, 0, false, AErreur, GetXi());
}

void TNetMetaMatiereQELAvant20_0_0::ConvertirDepuisNet(const TypeNetMetaMatiereQELAvant20_0_0& ANet,
                                                       TypeMetaMatiere& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.OrigineCreation = NetTableTrv_MetaMatiereOrigine(this, ANet.OrigineCreation, AErreur);
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroPilierDeCompetence = 0;
}

void TNetMetaMatiereVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetMetaMatiereVLMAvant12_0_0& ANet,
                                                       TypeMetaMatiere& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_MetaMatiereLireSansOrigine(ANet, AArticle);
}

void TNetMetaMatiereVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetMetaMatiereVLMAvant11_0_0& ANet,
                                                       TypeMetaMatiere& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_MetaMatiereLireSansOrigine(ANet, AArticle);
}

void TNetMetaMatiereTessarinVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetMetaMatiereTessarinVLMAvant11_0_0& ANet,
                                                               TypeMetaMatiere& AArticle, IPtr<IResultat>& AErreur,
                                                               uint8_t) {
  AErreur.reset();
  NetTableTrv_MetaMatiereLireSansOrigine(ANet, AArticle);
}

uint32_t TGestionnaireArticlesInitiauxMetaMatiere::AdopterMetaMatiere(bool AServeur,
                                                                      const TypeMetaMatierePredefinie& APredefinie) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiMetaMatiere* table = base->XiMetaMatiere();
  if (table == nullptr) return 0;
  uint32_t numero = 0;
  try {
    numero = table->NumeroMetaMatiereDOrigine(APredefinie.Origine);
  } catch (...) {
    // A manager never raises: the lookup counts as a miss.
    numero = 0;
  }
  if (numero != 0) return numero;
  const Chaine libelle = LoadResString(*APredefinie.Libelle);
  try {
    numero = table->NumeroMetaMatiereDeLibelle(libelle);
    if (numero == 0 && !AServeur) {
      uint32_t pilier = 0;
      if (TXiPilierDeCompetence* piliers = base->XiPilierDeCompetence())
        pilier = piliers->ChercherParCode(APredefinie.CodePilier, false);
      IPtr<IServiceMetaMatiere> service;
      ServiceTrv_MetaMatiere::ServiceMetaMatiere(base->Services(), service);
      service->Creer(libelle, LoadResString(*APredefinie.LibelleLong), pilier, numero);
    }
  } catch (...) {
    // A refused creation leaves this built-in meta-subject out; the walk
    // goes on with the next one.
    return 0;
  }
  if (numero == 0) return 0;
  // A meta-subject of that label already in the base, even one received
  // from the server, becomes the built-in row.
  try {
    TypeMetaMatiere metaMatiere;
    table->LireArticle(numero, metaMatiere);
    metaMatiere.OrigineCreation = APredefinie.Origine;
    if (!table->Modifier(numero, metaMatiere)) return 0;
  } catch (...) {
    // The row could not take its origin: it is not the built-in row.
    return 0;
  }
  return numero;
}

void TGestionnaireArticlesInitiauxMetaMatiere::InitialiserArticlesPredefinis(bool AServeur) {
  for (const TypeMetaMatierePredefinie& predefinie : NetTableTrv_MetaMatiere::cMetaMatieresPredefinies) {
    const uint32_t numero = AdopterMetaMatiere(AServeur, predefinie);
    try {
      ArticleInitialTraite(AServeur, numero);
    } catch (...) {
      // A manager never raises.
    }
  }
}

TNetXi* TInstanciateurMetaMatiere::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetMetaMatiere>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetMetaMatiereTessarinVLMAvant11_0_0>(),
                                  TypeConditionTessarin::Tessarin),
                     FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetMetaMatiereVLMAvant11_0_0>(),
                                  TypeConditionTessarin::NonTessarin),
                     FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetMetaMatiereVLMAvant12_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetMetaMatiereVlmAvant2000>()),
                     FormatAncien(PMK_QEL, {20}, ClasseNetXi<TNetMetaMatiereQELAvant20_0_0>())});
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiMetaMatiere::StaticClass(), u"METAMATIERE", u".MTM",
                              VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiMetaMatiere::StaticClass(),
                         new TGestionnaireArticlesInitiauxMetaMatiere(ANetBase->GetBaseXi()));
  return netXi;
}

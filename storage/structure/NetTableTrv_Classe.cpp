#include "storage/structure/NetTableTrv_Classe.h"

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/ErreursClasses.h"
#include "services/interfaces/ServiceTrv_Classe.h"
#include "services/interfaces/ServiceTrv_ClasseHistorique.h"
#include "storage/common/ConvertisseurRessourceHistorique.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/structure/TableTrv_ContraintesClasse.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/structure/TableTrv_ExamenScolaire.h"
#include "tables/structure/TableTrv_Filiere.h"
#include "tables/structure/TableTrv_MaquetteReleve.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/structure/TableTrv_ClasseHistorique.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"

MK_COPIES_STOCKEES(TypeNetClasse, TypeClasse);
MK_COPIES_STOCKEES_LECTURE(TypeNetClasseQELAvantTarvik, TypeClasse);

MK_DEFINIR_CLASSE(TNetClasse, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetClasseVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetClasseVLMAvant12_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetClasseVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetClasseTessarinVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetClasseQELAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetClasseQELAvant1600, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TConvertisseurClasseVLMDateConseils, TObjetInterfacable, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxClasse, TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace {

TypeGenreNotation NetTableTrv_ClasseGenreNotation(TNetXi* ANetXi, IPtr<IResultat>& AErreur, uint8_t AValeur) {
  return static_cast<TypeGenreNotation>(ValeurEnumerationStockee(
      ANetXi, AErreur, AValeur, static_cast<uint8_t>(TypeGenreNotation::Multiple) + 1, u"GenreNotation"));
}

// What the old grades forms hold, whatever their layout.
struct NetTableTrv_ClasseVLM {
  uint32_t Ident = 0;
  Chaine Nom;
  uint8_t GenreNotation = 0;
  uint32_t IdentNiveau = 0;
  uint32_t IdentProfPrincipal = 0;
  uint32_t IdentProfPrincipal2 = 0;
  Boolean BulletinPersonnalise = false;
  Boolean RelevePersonnalise = false;
  TypeDatesConseil DatesConseil{};
  uint32_t IdentExamenScolaire = 0;
  uint32_t IdentFiliere = 0;
  TypeDatesSaisieOrientations DatesSaisieOrientations{};
  TypePublierSaisieOrientations PublierSaisieOrientations{};
  uint32_t IdentMaquetteReleve = 0;
  // Below 12 only: the past-year flag; 12 to 19 give the publications.
  bool AvecHistorique = false;
  bool Historique = false;
  Boolean PublierBrevet = false;
  TDateTime DatePublierBrevet = 0;
  Boolean PublierCompetence = false;
  TDateTime DatePublierCompetence = 0;
  // The grade-book form only.
  bool AvecExtraction = false;
  Boolean EstExtrait = false;
  Boolean Visible = false;
};

// The fields shared by every old grades form, read from packed records
// whose fields may be unaligned.
template <class TStocke>
void NetTableTrv_ClasseLireVLM(const TStocke& ANet, NetTableTrv_ClasseVLM& AClasse) {
  const auto* octets = reinterpret_cast<const uint8_t*>(&ANet);
  AClasse.Ident = ANet.Ident;
  AClasse.GenreNotation = ANet.GenreNotation;
  AClasse.IdentNiveau = ANet.IdentNiveau;
  AClasse.IdentProfPrincipal = ANet.IdentProfPrincipal;
  AClasse.IdentProfPrincipal2 = ANet.IdentProfPrincipal2;
  AClasse.BulletinPersonnalise = ANet.BulletinPersonnalise;
  AClasse.RelevePersonnalise = ANet.RelevePersonnalise;
  AClasse.DatesConseil = LireNonAligne<TypeDatesConseil>(octets + offsetof(TStocke, DatesConseil));
  AClasse.IdentExamenScolaire = ANet.IdentExamenScolaire;
  AClasse.IdentFiliere = ANet.IdentFiliere;
  AClasse.DatesSaisieOrientations =
      LireNonAligne<TypeDatesSaisieOrientations>(octets + offsetof(TStocke, DatesSaisieOrientations));
  AClasse.PublierSaisieOrientations =
      LireNonAligne<TypePublierSaisieOrientations>(octets + offsetof(TStocke, PublierSaisieOrientations));
  AClasse.IdentMaquetteReleve = ANet.IdentMaquetteReleve;
}

// A class of an old grades base into the row (every step of the old forms).
void NetTableTrv_ClasseDepuisVLM(TNetXiTrv* ANetXi, const NetTableTrv_ClasseVLM& ANet, TypeClasse& AArticle,
                                 IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  TXiClientServeur_* proprietaire = ANetXi->GetXi();
  const TypeNetCommande commande = NetCommandeDeGenre(AGenre);
  const TypeGenreNotation genre = NetTableTrv_ClasseGenreNotation(ANetXi, AErreur, ANet.GenreNotation);
  if (commande != TypeNetCommande::S) {
    const bool requis = commande != TypeNetCommande::C;
    AArticle.Ident = ANet.Ident;
    AArticle.Nom = ANet.Nom;
    AArticle.GenreNotation = genre;
    AArticle.BulletinPersonnalise = ANet.BulletinPersonnalise;
    AArticle.RelevePersonnalise = ANet.RelevePersonnalise;
    AArticle.DatesSaisieOrientations = ANet.DatesSaisieOrientations;
    AArticle.PublierSaisieOrientations = ANet.PublierSaisieOrientations;
    AArticle.NumeroProfPrincipal =
        IdentVersNumero(base->XiProfesseur(), ANet.IdentProfPrincipal, false, 0, false, AErreur, proprietaire);
    AArticle.NumeroProfPrincipal2 =
        IdentVersNumero(base->XiProfesseur(), ANet.IdentProfPrincipal2, false, 0, false, AErreur, proprietaire);
    AArticle.NumeroExamenScolaire =
        IdentVersNumero(base->XiExamenScolaire(), ANet.IdentExamenScolaire, false, 0, false, AErreur, proprietaire);
    AArticle.NumeroFiliere =
        IdentVersNumero(base->XiFiliere(), ANet.IdentFiliere, false, 0, false, AErreur, proprietaire);
    AArticle.NumeroNiveau =
        IdentVersNumero(base->XiNiveau(), ANet.IdentNiveau, requis, 0, false, AErreur, proprietaire);
    AArticle.NumeroMaquetteReleve =
        IdentVersNumero(base->XiMaquetteReleve(), ANet.IdentMaquetteReleve, requis, 0, false, AErreur, proprietaire);
    AArticle.Visible = ANet.AvecExtraction ? ANet.Visible : Boolean(true);
    if (ANet.AvecExtraction) AArticle.EstExtrait = ANet.EstExtrait;
    if (ANet.AvecHistorique) {
      // These bases had a level without a label for the classes of no level.
      if (AArticle.NumeroNiveau != 0 && AArticle.NumeroNiveau == base->XiNiveau()->GetNiveauSansLibelle())
        AArticle.NumeroNiveau = 0;
      AArticle.PublierBrevet = true;
      AArticle.PublierCompetence = true;
      AArticle.DatePublierCompetence = 0;
    } else {
      AArticle.PublierBrevet = ANet.PublierBrevet;
      AArticle.DatePublierBrevet = ANet.DatePublierBrevet;
      AArticle.PublierCompetence = ANet.PublierCompetence;
      AArticle.DatePublierCompetence = ANet.DatePublierCompetence;
    }
    if (commande == TypeNetCommande::C) {
      AArticle.EstExtrait = true;
      AArticle.EstExtraitPostBac = false;
    }
  }
  if (!ANet.AvecHistorique || !ANet.Historique) {
    // These bases kept no constraint set: each class gets one of its own.
    TXiContraintesClasse* contraintes = base->XiContraintesClasse();
    TypeContraintesClasse nouvelles{};
    contraintes->InitialiserArticle(nouvelles);
    AArticle.NumeroContraintes = contraintes->Creer(nouvelles);
    if (auto* dates = dynamic_cast<TConvertisseurClasseVLMDateConseils*>(
            ConvertisseursNetXiTrv::Convertisseur(ANetXi, NetTableTrv_Classe::cConvertisseurDateConseils)))
      dates->AjouterClasse(ANet.Ident, genre, ANet.DatesConseil);
  }
  if (!ANet.AvecHistorique) return;
  auto* separation = dynamic_cast<TConvertisseurClasseHistorique*>(
      ConvertisseursNetXiTrv::Convertisseur(ANetXi, NetTableTrv_Classe::cSeparationClasseHistorique));
  if (!ANet.Historique) {
    if (separation != nullptr) {
      separation->AjouterTranslationHistorique(ANet.Ident, ANet.Ident, false);
      separation->AjouterInfosResurrection(ANet.Ident, AArticle.NumeroNiveau);
    }
    return;
  }
  // A class of a past year goes to the past-year classes; the row itself is
  // not loaded. A failing service stops the reading of the table.
  AErreur = IPtr<IResultat>(new TErreurAbandonLectureArticle());
  IPtr<IServiceClasseHistorique> service;
  ServiceTrv_ClasseHistorique::ServiceClasseHistorique(base->Services(), service);
  uint32_t numero = 0;
  service->Creer(AArticle.Nom, AArticle.NumeroNiveau, numero);
  if (separation != nullptr) {
    separation->AjouterTranslationHistorique(ANet.Ident, base->XiClasseHistorique()->GetIdentDeNumero(numero), true);
    separation->AjouterInfosResurrection(ANet.Ident, AArticle.NumeroNiveau);
  }
}

// The fields shared by the two old timetable forms.
template <class TStocke>
void NetTableTrv_ClasseDepuisQEL(TNetXiTrv* ANetXi, const TStocke& ANet, uint32_t AIdentEtablissement,
                                 TypeClasse& AArticle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  TXiClientServeur_* proprietaire = ANetXi->GetXi();
  const auto* octets = reinterpret_cast<const uint8_t*>(&ANet);
  AArticle.Ident = ANet.Ident;
  AArticle.Nom = LireNonAligne<TypeChaineCourte16>(octets + offsetof(TStocke, Nom)).EnChaine();
  AArticle.Infos = LireNonAligne<TypeChaineCourte40>(octets + offsetof(TStocke, Infos)).EnChaine();
  AArticle.Effectif = ANet.Effectif;
  AArticle.NomDivisionGEP = LireNonAligne<TypeChaineCourte16>(octets + offsetof(TStocke, NomDivisionGEP)).EnChaine();
  AArticle.NumeroCalendrier =
      IdentVersNumero(base->XiCalendrier(), ANet.IdentCalendrier, false, 0, false, AErreur, proprietaire);
  AArticle.NumeroNiveau = IdentVersNumero(base->XiNiveau(), ANet.IdentNiveau, false, 0, false, AErreur, proprietaire);
  AArticle.NumeroProfPrincipal =
      IdentVersNumero(base->XiProfesseur(), ANet.IdentProfPrincipal, true, 0, false, AErreur, proprietaire);
  AArticle.NumeroProfPrincipal2 =
      IdentVersNumero(base->XiProfesseur(), ANet.IdentProfPrincipal2, true, 0, false, AErreur, proprietaire);
  AArticle.NumeroDivisionGEP =
      IdentVersNumero(base->XiDivisionGEP(), ANet.IdentDivisionGEP, false, 0, false, AErreur, proprietaire);
  AArticle.NumeroEtablissementBase =
      IdentVersNumero(base->XiEtablissementBase(), AIdentEtablissement, true, 0, false, AErreur, proprietaire);
  // The timetable product named "no principal teacher" by its nameless
  // teacher.
  const uint32_t professeurVide = base->XiProfesseur()->GetNumeroProfesseurVide();
  if (professeurVide != 0) {
    if (AArticle.NumeroProfPrincipal == professeurVide) AArticle.NumeroProfPrincipal = 0;
    if (AArticle.NumeroProfPrincipal2 == professeurVide) AArticle.NumeroProfPrincipal2 = 0;
  }
}

}  // namespace

// ---------------------------------------------------------------- TNetClasse

void TNetClasse::ConvertirDepuisNet(const TypeNetClasse& ANet, TypeClasse& AArticle, IPtr<IResultat>& AErreur,
                                    uint8_t AGenre) {
  AErreur.reset();
  const TypeNetCommande commande = NetCommandeDeGenre(AGenre);
  if (commande == TypeNetCommande::S) return;
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  TXiClientServeur_* proprietaire = GetXi();
  const bool requis = commande == TypeNetCommande::M;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = static_cast<TypeOrigineCreationClasse>(ValeurEnumerationStockee(
      this, AErreur, static_cast<uint8_t>(ANet.OrigineCreation), OCCL_Vide + 1, u"OrigineCreation"));
  AArticle.NumeroCalendrier =
      IdentVersNumero(base->XiCalendrier(), ANet.IdentCalendrier, false, 0, false, AErreur, proprietaire);
  AArticle.GenreNotation = NetTableTrv_ClasseGenreNotation(this, AErreur, static_cast<uint8_t>(ANet.GenreNotation));
  // A class may have no level (the table allows it, and the verification
  // clears a level that is gone): ident 0 both ways.
  AArticle.NumeroNiveau = IdentVersNumero(base->XiNiveau(), ANet.IdentNiveau, false, 0, false, AErreur, proprietaire);
  AArticle.NumeroProfPrincipal =
      IdentVersNumero(base->XiProfesseur(), ANet.IdentProfPrincipal, false, 0, false, AErreur, proprietaire);
  AArticle.NumeroProfPrincipal2 =
      IdentVersNumero(base->XiProfesseur(), ANet.IdentProfPrincipal2, false, 0, false, AErreur, proprietaire);
  AArticle.NumeroExamenScolaire =
      IdentVersNumero(base->XiExamenScolaire(), ANet.IdentExamenScolaire, false, 0, false, AErreur, proprietaire);
  AArticle.NumeroFiliere =
      IdentVersNumero(base->XiFiliere(), ANet.IdentFiliere, false, 0, false, AErreur, proprietaire);
  AArticle.NumeroDivisionGEP =
      IdentVersNumero(base->XiDivisionGEP(), ANet.IdentDivisionGEP, false, 0, false, AErreur, proprietaire);
  AArticle.NumeroEtablissementBase =
      IdentVersNumero(base->XiEtablissementBase(), ANet.IdentEtablissementBase, true, 0, false, AErreur, proprietaire);
  AArticle.NumeroContraintes =
      IdentVersNumero(base->XiContraintesClasse(), ANet.IdentContraintes, true, 0, false, AErreur, proprietaire);
  AArticle.NumeroMaquetteReleve =
      IdentVersNumero(base->XiMaquetteReleve(), ANet.IdentMaquetteReleve, requis, 0, false, AErreur, proprietaire);
  AArticle.Visible = true;
  if (commande == TypeNetCommande::C) AArticle.EstExtraitPostBac = false;
}

void TNetClasse::ConvertirVersNet(const TypeClasse& AArticle, TypeNetClasse& ANet, IPtr<IResultat>& AErreur,
                                  uint32_t ANumero, uint8_t AGenre) {
  AErreur.reset();
  const TypeNetCommande commande = NetCommandeDeGenre(AGenre);
  if (commande == TypeNetCommande::S) return;
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  TXiClientServeur_* proprietaire = GetXi();
  // The built-in empty class has no report template.
  const bool requis = commande != TypeNetCommande::C && ANumero != base->XiClasse()->GetNumeroClasseVide();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentCalendrier =
      NumeroVersIdent(base->XiCalendrier(), AArticle.NumeroCalendrier, false, 0, false, AErreur, proprietaire);
  ANet.IdentNiveau = NumeroVersIdent(base->XiNiveau(), AArticle.NumeroNiveau, false, 0, false, AErreur, proprietaire);
  ANet.IdentProfPrincipal =
      NumeroVersIdent(base->XiProfesseur(), AArticle.NumeroProfPrincipal, false, 0, false, AErreur, proprietaire);
  ANet.IdentProfPrincipal2 =
      NumeroVersIdent(base->XiProfesseur(), AArticle.NumeroProfPrincipal2, false, 0, false, AErreur, proprietaire);
  ANet.IdentExamenScolaire =
      NumeroVersIdent(base->XiExamenScolaire(), AArticle.NumeroExamenScolaire, false, 0, false, AErreur, proprietaire);
  ANet.IdentFiliere =
      NumeroVersIdent(base->XiFiliere(), AArticle.NumeroFiliere, false, 0, false, AErreur, proprietaire);
  ANet.IdentDivisionGEP =
      NumeroVersIdent(base->XiDivisionGEP(), AArticle.NumeroDivisionGEP, false, 0, false, AErreur, proprietaire);
  ANet.IdentEtablissementBase = NumeroVersIdent(base->XiEtablissementBase(), AArticle.NumeroEtablissementBase, true, 0,
                                                false, AErreur, proprietaire);
  ANet.IdentContraintes =
      NumeroVersIdent(base->XiContraintesClasse(), AArticle.NumeroContraintes, true, 0, false, AErreur, proprietaire);
  ANet.IdentMaquetteReleve =
      NumeroVersIdent(base->XiMaquetteReleve(), AArticle.NumeroMaquetteReleve, requis, 0, false, AErreur, proprietaire);
}

// ---------------------------------------------------------- old grades forms

void TNetClasseVLMAvantTarvik::ConvertirDepuisNet(const TypeNetClasseVLMAvantTarvik& ANet, TypeClasse& AArticle,
                                                  IPtr<IResultat>& AErreur, uint8_t AGenre) {
  NetTableTrv_ClasseVLM classe;
  NetTableTrv_ClasseLireVLM(ANet, classe);
  classe.Nom = LireNonAligne<TypeChaineCourte30>(reinterpret_cast<const uint8_t*>(&ANet) +
                                                 offsetof(TypeNetClasseVLMAvantTarvik, Nom))
                   .EnChaine();
  classe.PublierBrevet = ANet.PublierBrevet;
  classe.DatePublierBrevet = LireNonAligne<TDateTime>(reinterpret_cast<const uint8_t*>(&ANet) +
                                                      offsetof(TypeNetClasseVLMAvantTarvik, DatePublierBrevet));
  classe.PublierCompetence = ANet.PublierCompetence;
  classe.DatePublierCompetence = LireNonAligne<TDateTime>(reinterpret_cast<const uint8_t*>(&ANet) +
                                                          offsetof(TypeNetClasseVLMAvantTarvik, DatePublierCompetence));
  NetTableTrv_ClasseDepuisVLM(this, classe, AArticle, AErreur, AGenre);
}

void TNetClasseVLMAvant12_0_0::AvantLecture(IPtr<IResultat>& AErreur) {
  TNetXiTrvTypeAncien::AvantLecture(AErreur);
  if (TBaseXi* base = GetBaseXi()) base->InitialiserArticlesInitiaux(TXiEtablissementBase::StaticClass(), false);
}

void TNetClasseVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetClasseVLMAvant12_0_0& ANet, TypeClasse& AArticle,
                                                  IPtr<IResultat>& AErreur, uint8_t AGenre) {
  NetTableTrv_ClasseVLM classe;
  NetTableTrv_ClasseLireVLM(ANet, classe);
  classe.Nom = LireNonAligne<TypeChaineCourte30>(reinterpret_cast<const uint8_t*>(&ANet) +
                                                 offsetof(TypeNetClasseVLMAvant12_0_0, Nom))
                   .EnChaine();
  classe.AvecHistorique = true;
  classe.Historique = ANet.Historique;
  NetTableTrv_ClasseDepuisVLM(this, classe, AArticle, AErreur, AGenre);
}

void TNetClasseVLMAvant11_0_0::AvantLecture(IPtr<IResultat>& AErreur) {
  TNetXiTrvTypeAncien::AvantLecture(AErreur);
  if (TBaseXi* base = GetBaseXi()) base->InitialiserArticlesInitiaux(TXiEtablissementBase::StaticClass(), false);
}

void TNetClasseVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetClasseVLMAvant11_0_0& ANet, TypeClasse& AArticle,
                                                  IPtr<IResultat>& AErreur, uint8_t AGenre) {
  NetTableTrv_ClasseVLM classe;
  NetTableTrv_ClasseLireVLM(ANet, classe);
  classe.Nom = ANet.Nom.EnChaine();
  classe.AvecHistorique = true;
  classe.Historique = ANet.Historique;
  NetTableTrv_ClasseDepuisVLM(this, classe, AArticle, AErreur, AGenre);
}

void TNetClasseTessarinVLMAvant11_0_0::AvantLecture(IPtr<IResultat>& AErreur) {
  TNetXiTrvTypeAncien::AvantLecture(AErreur);
  if (TBaseXi* base = GetBaseXi()) base->InitialiserArticlesInitiaux(TXiEtablissementBase::StaticClass(), false);
}

void TNetClasseTessarinVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetClasseTessarinVLMAvant11_0_0& ANet,
                                                          TypeClasse& AArticle, IPtr<IResultat>& AErreur,
                                                          uint8_t AGenre) {
  NetTableTrv_ClasseVLM classe;
  NetTableTrv_ClasseLireVLM(ANet, classe);
  classe.Nom = ANet.Nom.EnChaine();
  classe.AvecHistorique = true;
  classe.Historique = ANet.Historique;
  classe.AvecExtraction = true;
  classe.EstExtrait = ANet.EstExtrait;
  classe.Visible = ANet.Visible;
  NetTableTrv_ClasseDepuisVLM(this, classe, AArticle, AErreur, AGenre);
}

// ------------------------------------------------------- old timetable forms

void TNetClasseQELAvantTarvik::AvantLecture(IPtr<IResultat>& AErreur) {
  TNetXiTrvTypeAncien::AvantLecture(AErreur);
  if (TBaseXi* base = GetBaseXi()) base->InitialiserArticlesInitiaux(TXiMaquetteReleve::StaticClass(), false);
}

void TNetClasseQELAvantTarvik::ConvertirDepuisNet(const TypeNetClasseQELAvantTarvik& ANet, TypeClasse& AArticle,
                                                  IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_ClasseDepuisQEL(this, ANet, ANet.IdentEtablissement, AArticle, AErreur);
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroContraintes = IdentVersNumero(InstanciateurNetXiTrv::BaseXiTrvDeTable(this)->XiContraintesClasse(),
                                               ANet.IdentContraintes, true, 0, false, AErreur, GetXi());
}

void TNetClasseQELAvant1600::AvantLecture(IPtr<IResultat>& AErreur) {
  TNetXiTrvTypeAncien::AvantLecture(AErreur);
  if (TBaseXi* base = GetBaseXi()) base->InitialiserArticlesInitiaux(TXiMaquetteReleve::StaticClass(), false);
}

void TNetClasseQELAvant1600::ConvertirDepuisNet(const TypeNetClasseQELAvant1600& ANet, TypeClasse& AArticle,
                                                IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  // The establishments of these bases were merged into the base
  // establishments, whose table was read earlier.
  const uint32_t identEtablissement =
      ConvertisseursNetXiTrv::Translater(this, u"SuppressionEtablissementQELAvantTarvik", ANet.IdentEtablissement);
  NetTableTrv_ClasseDepuisQEL(this, ANet, identEtablissement, AArticle, AErreur);
  try {
    TXiContraintesClasse* table = InstanciateurNetXiTrv::BaseXiTrvDeTable(this)->XiContraintesClasse();
    TypeContraintesClasse contraintes{};
    table->InitialiserArticle(contraintes);
    contraintes.TravailEnDemiJournee = ANet.TravailEnDemiJournee;
    contraintes.MaxHeuresParJour = ANet.MaxHeuresParJour;
    contraintes.MaxHeuresMatin = ANet.MaxHeuresMatin;
    contraintes.MaxHeuresApresMidi = ANet.MaxHeuresApresMidi;
    contraintes.MaxMatinsTravailles = ANet.MaxMatinsTravailles;
    contraintes.MaxApresMidisTravailles = ANet.MaxApresMidisTravailles;
    contraintes.JoursEcourtesAuPlusTotGarantis = ANet.JoursEcourtesAuPlusTotGarantis;
    contraintes.NombreHeuresEcourteesAuPlusTot = ANet.NombreHeuresEcourteesAuPlusTot;
    contraintes.JoursEcourtesAuPlusTardGarantis = ANet.JoursEcourtesAuPlusTardGarantis;
    contraintes.NombreHeuresEcourteesAuPlusTard = ANet.NombreHeuresEcourteesAuPlusTard;
    contraintes.JoursConcernesDemiPension = LireNonAligne<TypeJoursSemaine>(
        reinterpret_cast<const uint8_t*>(&ANet) + offsetof(TypeNetClasseQELAvant1600, JoursConcernesDemiPension));
    AArticle.NumeroContraintes = table->Creer(contraintes);
  } catch (...) {
    // The class is still loaded: it keeps the constraint set it had.
  }
}

// ---------------------------------------------------- council-dates converter

TConvertisseurClasseVLMDateConseils::TConvertisseurClasseVLMDateConseils(TBaseXiTrv* ABaseXi)
    : TObjetInterfacable(false), FBaseXi(ABaseXi) {}

void TConvertisseurClasseVLMDateConseils::AjouterClasse(uint32_t AIdentClasse, TypeGenreNotation AGenreNotation,
                                                        const TypeDatesConseil& ADates) {
  auto ajouter = [this, AIdentClasse](TypeGenrePeriodeNotation APeriode, TDateTime ADate) {
    FEntrees.push_back({AIdentClasse, APeriode, ADate});
  };
  switch (AGenreNotation) {
    case TypeGenreNotation::Trimestrielle:
      ajouter(pnTrimestre1, ADates[1]);
      ajouter(pnTrimestre2, ADates[2]);
      ajouter(pnTrimestre3, ADates[0]);
      break;
    case TypeGenreNotation::Semestrielle:
      ajouter(pnSemestre1, ADates[1]);
      ajouter(pnSemestre2, ADates[2]);
      break;
    case TypeGenreNotation::Annuelle: ajouter(pnAnnuelle, ADates[0]); break;
    case TypeGenreNotation::Aucun:
    case TypeGenreNotation::Multiple: break;
  }
}

void TConvertisseurClasseVLMDateConseils::TraiterPostLecture() {
  if (FBaseXi == nullptr) return;
  TXiRelationPeriodeNotationClasse* relations = FBaseXi->XiRelationPeriodeNotationClasse();
  for (const TypeDateConseilClasseVLM& entree : FEntrees) {
    const uint32_t classe = FBaseXi->XiClasse()->GetNumeroDIdent(entree.IdentClasse);
    const uint32_t periode = FBaseXi->XiPeriodeNotation()->NumeroPeriodePredefinie(entree.Periode);
    if (classe == 0 || periode == 0) continue;
    const uint32_t numero = relations->NumeroRelation(classe, periode);
    if (numero == 0) continue;
    TypeRelationPeriodeNotationClasse relation;
    relations->LireArticle(numero, relation);
    relation.DateConseilSaisie = entree.Date;
    relations->Modifier(numero, relation);
  }
}

bool TConvertisseurClasseVLMDateConseils::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TConvertisseurClasseVLMDateConseils, IConvertisseurPostLecture>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

// ------------------------------------------------------- default-row manager

void TGestionnaireArticlesInitiauxClasse::InitialiserArticlesSpeciaux(bool AServeur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiClasse* table = base->XiClasse();
  if (table == nullptr) return;
  auto donnerOrigine = [table](uint32_t ANumero) {
    TypeClasse classe;
    table->LireArticle(ANumero, classe);
    classe.OrigineCreation = OCCL_Vide;
    if (!table->Modifier(ANumero, classe)) throw EExceptionModificationImpossible();
  };
  TypeArticleInitial article;
  article.ChercherParGenre = [table]() { return NumeroDeCle(table->FIndexOrigineCreation, {OCCL_Vide}); };
  article.ChercherParLibelle = [table]() { return table->NumeroClasseDeNom(Chaine()); };
  article.DonnerGenre = donnerOrigine;
  article.Creer = [base, donnerOrigine]() {
    IPtr<IServiceClasse> service;
    ServiceTrv_Classe::ServiceClasse(base->Services(), service);
    uint32_t numero = 0;
    service->Creer(Chaine(), true, numero);
    if (numero != 0) {
      try {
        donnerOrigine(numero);
      } catch (...) {
        // The created class is still the empty class; it only lacks its
        // origin until the next load.
      }
    }
    return numero;
  };
  table->SetNumeroClasseVide(TrouverOuCreerArticle(AServeur, article));
}

// --------------------------------------------------------------- instanciator

TNetXi* TInstanciateurClasse::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetClasse>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetClasseTessarinVLMAvant11_0_0>(),
                                  TypeConditionTessarin::Tessarin),
                     FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetClasseVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetClasseVLMAvant12_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetClasseVLMAvantTarvik>()),
                     FormatAncien(PMK_QEL, {16}, ClasseNetXi<TNetClasseQELAvant1600>()),
                     FormatAncien(PMK_QEL, {20}, ClasseNetXi<TNetClasseQELAvantTarvik>())});
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiClasse::StaticClass(), u"CLASSE", u".CLA",
                              VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiClasse::StaticClass(),
                         new TGestionnaireArticlesInitiauxClasse(ANetBase->GetBaseXi()));
  if (Produit(ANetBase) == PMK_VIRAMEL) {
    if (VersionInferieure(ANetBase, {12}))
      ConvertisseursNetXiTrv::AjouterTranslateur(netXi, NetTableTrv_Classe::cSeparationClasseHistorique,
                                                 new TConvertisseurClasseHistorique);
    if (VersionInferieure(ANetBase, {20}))
      ConvertisseursNetXiTrv::AjouterTranslateur(netXi, NetTableTrv_Classe::cConvertisseurDateConseils,
                                                 new TConvertisseurClasseVLMDateConseils(BaseXiTrv(ANetBase)));
  }
  return netXi;
}

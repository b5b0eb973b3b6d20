#include "domain/VlmClasse.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/OutilsCurseur.h"
#include "domain/RessourcesDomaine.h"
#include "domain/ServiceTrv_Classe.h"
#include "domain/VlmEleve.h"
#include "domain/VlmNiveau.h"
#include "domain/VlmPeriodeNotation.h"
#include "domain/VlmService.h"
#include "domain/VlmSituation.h"
#include "foundation/BaseCourante.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "platform/Chaines.h"
#include "platform/Exceptions.h"
#include "queries/RequetesVisu_Professeur.h"
#include "queries/Requetes_Eleve.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_MaquetteReleve.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/common/UtilitaireFormatage.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableTrv_Service.h"

using OutilsCurseur::LireCourant;
using OutilsCurseur::NumeroCourant;

namespace {

TXiClasse* TableClasses() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  return base != nullptr ? base->XiClasse() : nullptr;
}

// Civility's name, " " and the teacher's name; the name alone without
// civility; empty for an absent teacher.
Chaine CiviliteEtNom(TBaseXiTrv* ABase, uint32_t ANumeroProfesseur) {
  TypeProfesseur professeur;
  if (!ABase->XiProfesseur()->TryLireArticle(ANumeroProfesseur, professeur)) return Chaine();
  TypeCivilite civilite;
  if (professeur.NumeroCivilite != 0 && ABase->XiCivilite()->TryLireArticle(professeur.NumeroCivilite, civilite))
    return civilite.Nom + u" " + professeur.Nom;
  return professeur.Nom;
}

TypeListeCardinal ListeSelonIndex(TIndexXi* AIndex, const std::function<bool(const TypeClasse&)>& AGarder) {
  TypeListeCardinal liste;
  TXiClasse* classes = TableClasses();
  if (classes == nullptr) return liste;
  TGardeCurseur garde(classes);
  OutilsCurseur::ParcourirIndexDepuisPremier<TypeClasse>(classes->GestionCourant(), AIndex,
                                                         [&](const TypeClasse& AClasse) {
                                                           if (AGarder(AClasse)) liste.Ajouter(NumeroCourant(classes));
                                                           return false;
                                                         });
  return liste;
}

}  // namespace

uint32_t TClasse::GetArticleNumero(uint32_t A_IBase, const Chaine& ANom) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiDeNumero(static_cast<int32_t>(A_IBase));
  if (base == nullptr || base->XiClasse() == nullptr) return 0;
  TXiClasse* classes = base->XiClasse();
  TGardeCurseur garde(classes);
  TypeClasse cle{};
  cle.Nom = Trim(ANom);
  classes->GestionCourant()->Contenu = cle;
  classes->GestionCourant()->Chercher(classes->FIndexNom);
  TypeClasse trouvee;
  if (!LireCourant(classes, trouvee) || UtilitaireFormatage::DiffereSansCasseNiAccents(Trim(trouvee.Nom), cle.Nom))
    return 0;
  return NumeroCourant(classes);
}

uint32_t TClasse::GetArticleNumero(const Chaine& ANom) {
  return GetArticleNumero(static_cast<uint32_t>(Stockage::BaseCourante), ANom);
}

TypeGenreNotation TClasse::LaClasseEstDeGenreNotation(uint32_t ANumeroClasse) {
  TypeClasse classe;
  TableClasses()->LireArticle(ANumeroClasse, classe);
  return classe.GenreNotation;
}

TypeListeCardinal TClasse::GetListeClasses() {
  TXiClasse* classes = TableClasses();
  if (classes == nullptr) return TypeListeCardinal();
  const uint32_t parDefaut = classes->GetNumeroClasseVide();
  TypeListeCardinal liste = ListeSelonIndex(classes->IndexCreation(), [](const TypeClasse&) { return true; });
  TypeListeCardinal triee;
  TypeEnsembleCardinal ensemble;
  for (int32_t i = 0; i < liste.Count(); ++i)
    if (liste.Element(i) != parDefaut) ensemble.Ajouter(liste.Element(i));
  for (int32_t i = 0; i < ensemble.Count(); ++i) triee.Ajouter(ensemble.Element(i));
  return triee;
}

uint32_t TClasse::GetNbrClasses() {
  TXiClasse* classes = TableClasses();
  if (classes == nullptr) return 0;
  const uint32_t nombre = classes->NbArticles();
  return classes->GetNumeroClasseVide() != 0 && nombre > 0 ? nombre - 1 : nombre;
}

TypeListeCardinal TClasse::GetListeArticlesNonHistoriques() {
  TXiClasse* classes = TableClasses();
  if (classes == nullptr) return TypeListeCardinal();
  return ListeSelonIndex(classes->IndexCreation(), [](const TypeClasse&) { return true; });
}

TypeListeCardinal TClasse::GetListeArticleVisibleDeLAnneeScolaireSelonNomASC() {
  TXiClasse* classes = TableClasses();
  if (classes == nullptr) return TypeListeCardinal();
  return ListeSelonIndex(classes->FIndexNom, [](const TypeClasse& C) { return !C.Nom.empty() && C.Visible; });
}

TypeListeCardinal TClasse::GetListeArticleVisibleEtExtraitDeLAnneeScolaireSelonNomASC() {
  TXiClasse* classes = TableClasses();
  if (classes == nullptr) return TypeListeCardinal();
  // The index puts the visible and extracted classes first, by name: the
  // walk stops at the first other one.
  TypeListeCardinal liste;
  TGardeCurseur garde(classes);
  OutilsCurseur::ParcourirIndex<TypeClasse>(
      classes->GestionCourant(), classes->FIndexVisibleEstExtraitNom,
      [&] { classes->GestionCourant()->AccederAuPremier(classes->FIndexVisibleEstExtraitNom); },
      [](const TypeClasse& C) { return C.Visible && C.EstExtrait; },
      [&](const TypeClasse& C) {
        if (!C.Nom.empty()) liste.Ajouter(NumeroCourant(classes));
        return false;
      });
  return liste;
}

TDynArray<uint32_t> TClasse::GetTableauEquipePedagogiqueDeClasse(uint32_t ANumeroClasse, bool AAvecServicesParties) {
  TypeListeCardinal equipe;
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || ANumeroClasse == 0) return equipe.VersTableau();
  const auto ajouter = [&](uint32_t AProfesseur) {
    if (!equipe.Contient(AProfesseur)) equipe.Ajouter(AProfesseur);
  };
  const TypeListeCardinal services = base->XiService()->NumerosServicesDeClasse(ANumeroClasse, AAvecServicesParties);
  for (int32_t i = 0; i < services.Count(); ++i)
    for (const uint32_t professeur : TService::GetTableauProfesseursDuService(services.Element(i), true))
      ajouter(professeur);
  const TypeEnsembleCardinal cours = base->XiRelationCoursRessource()->NumerosCoursDeClasse(ANumeroClasse);
  for (int32_t i = 0; i < cours.Count(); ++i) {
    const TypeEnsembleCardinal professeurs =
        base->XiRelationCoursRessource()->NumerosProfesseursDeCours(cours.Element(i));
    for (int32_t j = 0; j < professeurs.Count(); ++j) ajouter(professeurs.Element(j));
  }
  return equipe.VersTableau();
}

Chaine TClasse::StrNom(uint32_t ANumero) {
  TXiClasse* classes = TableClasses();
  TypeClasse classe;
  return classes != nullptr && ANumero != 0 && classes->TryLireArticle(ANumero, classe) ? classe.Nom : Chaine();
}

Chaine TClasse::StrNiveau(uint32_t ANumero, bool AAvecNumeroNiveau) {
  TypeClasse classe;
  TableClasses()->LireArticle(ANumero, classe);
  return TNiveau::StrLibelle(classe.NumeroNiveau, AAvecNumeroNiveau);
}

Chaine TClasse::StrGenreNotation(uint32_t ANumero) { return LibelleGenreNotation(LaClasseEstDeGenreNotation(ANumero)); }

Chaine TClasse::StrProfesseursPrincipal(uint32_t ANumero) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  TypeClasse classe;
  if (base == nullptr || ANumero == 0 || !base->XiClasse()->TryLireArticle(ANumero, classe)) return Chaine();
  TRequetesVisuProfesseur* visu = base->RequetesVisuProfesseur();
  Chaine texte = classe.NumeroProfPrincipal != 0
                     ? visu->NomProfesseurDeNumero(classe.NumeroProfPrincipal, MNP_Civ_Nom_Prenom)
                     : Chaine();
  const Chaine second = classe.NumeroProfPrincipal2 != 0
                            ? visu->NomProfesseurDeNumero(classe.NumeroProfPrincipal2, MNP_Civ_Nom_Prenom)
                            : Chaine();
  if (!second.empty()) texte = texte.empty() ? second : texte + u", " + second;
  return texte;
}

Chaine TClasse::StrProfesseursPrincipauxDeLEleveCourant(TDateTime ADate) {
  Chaine texte = LoadResString(rsDomaineSans);
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return texte;
  TXiClasse* classes = base->XiClasse();
  TGardeCurseur garde(classes);
  const uint32_t numero = base->RequetesEleve()->ClasseDEleveALaDate(NumeroCourant(base->XiEleve()), ADate);
  TypeClasse classe;
  if (numero == 0 || !classes->GestionCourant()->Acceder(numero) || !LireCourant(classes, classe)) return texte;
  bool premier = false;
  if (classe.NumeroProfPrincipal != 0) {
    texte = CiviliteEtNom(base, classe.NumeroProfPrincipal);
    premier = true;
  }
  if (classe.NumeroProfPrincipal2 != 0) {
    const Chaine second = CiviliteEtNom(base, classe.NumeroProfPrincipal2);
    texte = premier ? texte + u", " + second : second;
  }
  return texte;
}

Chaine TClasse::StrProfesseursPrincipauxDeLEleve(uint32_t ANumeroEleve, TDateTime ADate) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || ANumeroEleve == 0) return Chaine();
  TGardeCurseur garde(base->XiEleve());
  if (!base->XiEleve()->GestionCourant()->Acceder(ANumeroEleve)) return Chaine();
  return StrProfesseursPrincipauxDeLEleveCourant(ADate);
}

uint32_t TClasse::GetPremiereClasseDeFiliereNumero(uint32_t ANumero) {
  TXiClasse* classes = TableClasses();
  if (classes == nullptr) return 0;
  const TypeListeCardinal liste =
      ListeSelonIndex(classes->IndexCreation(), [&](const TypeClasse& C) { return C.NumeroFiliere == ANumero; });
  return liste.Count() > 0 ? liste.Element(0) : 0;
}

uint32_t TClasse::NumeroMaquetteReleve(uint32_t ANumeroClasse) {
  TXiClasse* classes = TableClasses();
  TypeClasse classe;
  return classes != nullptr && ANumeroClasse != 0 && classes->TryLireArticle(ANumeroClasse, classe)
             ? classe.NumeroMaquetteReleve
             : 0;
}

bool TClasse::ParcourirClasses(const TypeFonctionParcours& AVisiteur) {
  TXiClasse* classes = TableClasses();
  if (classes == nullptr) return false;
  TGardeCurseur garde(classes);
  return OutilsCurseur::ParcourirIndexDepuisPremier<TypeClasse>(classes->GestionCourant(), classes->IndexCreation(),
                                                                [&](const TypeClasse&) { return AVisiteur(); });
}

bool TClasse::ParcourirClassesDeTroisiemeDuProfesseurPrincipalCourant(const TypeFonctionParcours& AFonction) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiClasse() == nullptr) return false;
  const uint32_t professeur = NumeroCourant(base->XiProfesseur());
  if (professeur == 0) return false;
  TXiClasse* classes = base->XiClasse();
  return VlmOutilsBase::ParcourirClassesDuProfesseurPrincipal(
      professeur, [&] { return classes->EstClasseDeTroisieme(NumeroCourant(classes)) && AFonction(); });
}

Chaine TClasse::NomDeClasse(uint32_t ANumeroClasse) {
  TXiClasse* classes = TableClasses();
  if (classes == nullptr) return Chaine();
  TGardeCurseur garde(classes);
  TypeClasse classe;
  if (!classes->GestionCourant()->Acceder(ANumeroClasse) || !LireCourant(classes, classe)) return Chaine();
  return classe.Nom;
}

void TClasse::RetirerProfesseurBidonDesProfesseursPrincipaux(uint32_t& ANombre) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  TypeClasse classe;
  if (base == nullptr || !LireCourant(base->XiClasse(), classe)) return;
  const uint32_t bidon = base->XiProfesseur()->GetNumeroProfesseurVide();
  if (bidon == 0) return;
  if (classe.NumeroProfPrincipal == bidon) {
    ServiceTrv_Classe::ModifierProfPrincipalClasseCourante(0);
    ++ANombre;
  }
  if (classe.NumeroProfPrincipal2 == bidon) {
    ServiceTrv_Classe::ModifierProfPrincipal2ClasseCourante(0);
    ++ANombre;
  }
}

void TClasse::AffecterMaquetteReleveParDefaut(bool ATout) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiMaquetteReleve() == nullptr) return;
  const uint32_t maquette = base->XiMaquetteReleve()->NumeroMaquetteStandard();
  TXiClasse* classes = base->XiClasse();
  ParcourirClasses([&] {
    TypeClasse classe;
    LireCourant(classes, classe);
    if (ATout || classe.NumeroMaquetteReleve == 0)
      ServiceTrv_Classe::ModifierMaquetteReleve(NumeroCourant(classes), maquette);
    return false;
  });
}

TDateTime TClasse::GetDateConseilDeClasse(uint32_t ANumero, uint32_t ANumeroPeriodeNotation) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || !TPeriodeNotation::EstUnePeriodeNotationOfficielle(ANumeroPeriodeNotation)) return 0;
  TXiRelationPeriodeNotationClasse* relations = base->XiRelationPeriodeNotationClasse();
  TypeRelationPeriodeNotationClasse relation;
  if (!relations->TryLireArticle(relations->NumeroRelation(ANumero, ANumeroPeriodeNotation), relation) ||
      relation.DateConseilSaisie < 0)
    return 0;
  return relation.DateConseilSaisie;
}

bool TClasse::ModifierEstExtraitPostBacClasseCourante(bool AValeur) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  TypeClasse classe;
  if (base == nullptr || !LireCourant(base->XiClasse(), classe)) return false;
  classe.EstExtraitPostBac = AValeur;
  try {
    if (!base->XiClasse()->Modifier(NumeroCourant(base->XiClasse()), classe)) return false;
  } catch (const Exception&) {
    // A refusal of the table is answered False, as a refusal of its hooks.
    return false;
  }
  const TParametresAnnee& annee = *base->ParametresAnnee();
  VlmOutilsBase::ParcourirElevesDeLaClasse(
      [AValeur] {
        VlmEleve::ModifierEstExportePostBacEleveCourant(AValeur);
        return false;
      },
      annee.GetPremiereDate(), annee.GetDerniereDate(), false);
  return true;
}

bool TClasse::ModifierEstExtraitPostBac(uint32_t ANumeroClasse, bool AValeur) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || ANumeroClasse == 0) return false;
  TGardeCurseur garde(base->XiClasse());
  if (!base->XiClasse()->GestionCourant()->Acceder(ANumeroClasse)) return false;
  return ModifierEstExtraitPostBacClasseCourante(AValeur);
}

void TClasse::ConvertirClassesApresChargement(const TypeVersion& AVersion) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiClasse() == nullptr) return;
  const bool conversion = VlmSituation::BaseCouranteEnConversion();
  if (conversion) {
    uint32_t nombre = 0;
    TXiClasse* classes = base->XiClasse();
    TGardeCurseur garde(classes);
    OutilsCurseur::ParcourirIndexDepuisPremier<TypeClasse>(classes->GestionCourant(), classes->FIndexNom,
                                                           [&](const TypeClasse&) {
                                                             RetirerProfesseurBidonDesProfesseursPrincipaux(nombre);
                                                             return false;
                                                           });
  }
  if (conversion ||
      Type_ProduitMorvaneKelsa::VersionInferieure(AVersion, Type_ProduitMorvaneKelsa::CreerVersion({9, 0, 0, 9})))
    AffecterMaquetteReleveParDefaut(false);
  const bool avant9_0_0_16 =
      Type_ProduitMorvaneKelsa::VersionInferieure(AVersion, Type_ProduitMorvaneKelsa::CreerVersion({9, 0, 0, 16}));
  const bool avant11_0_0_4 =
      Type_ProduitMorvaneKelsa::VersionInferieure(AVersion, Type_ProduitMorvaneKelsa::CreerVersion({11, 0, 0, 4}));
  if (!avant9_0_0_16 && !avant11_0_0_4) return;
  const TypeListeCardinal classes = GetListeArticlesNonHistoriques();
  if (avant9_0_0_16)
    for (int32_t i = 0; i < classes.Count(); ++i) ModifierEstExtraitPostBac(classes.Element(i), false);
  if (avant11_0_0_4)
    for (int32_t i = 0; i < classes.Count(); ++i) {
      TypeClasse classe;
      if (base->XiClasse()->TryLireArticle(classes.Element(i), classe) && classe.EstExtraitPostBac)
        ModifierEstExtraitPostBac(classes.Element(i), true);
    }
}

namespace VlmClasse {

TypeFonctionParcours AjouterRangClasseCourante(TypeEnsembleCardinal& ARangs) {
  return [&ARangs] {
    TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
    const uint32_t courante = base != nullptr ? NumeroCourant(base->XiClasse()) : 0;
    if (courante == 0) return false;
    TXiClasse* classes = base->XiClasse();
    TGardeCurseur garde(classes);
    uint32_t rang = 0;
    OutilsCurseur::ParcourirIndexDepuisPremier<TypeClasse>(classes->GestionCourant(), classes->FIndexNom,
                                                           [&](const TypeClasse&) {
                                                             ++rang;
                                                             return NumeroCourant(classes) == courante;
                                                           });
    ARangs.Ajouter(rang);
    return false;
  };
}

}  // namespace VlmClasse

// The generated school holds together where a school person looks at it
// (tools/GenerateurBaseScolaire/README.md, "What holds together"), read back
// as the web server holds the published base, for the default seed at the
// default size and for another seed, through the program's own tables and
// the report card's own builder:
// - no lesson stands where the grid has no school;
// - the lessons of a subject of each class and group make the weekly hours
//   its services of that subject declare (a service without lessons
//   declares none), and a class's week, with a pupil's groups, lasts 20 to
//   30 hours;
// - the absences and latenesses a report card counts are the pupil's rows
//   that fall in its period;
// - every pupil has one or two legal guardians, each with his login to the
//   parents' space; brothers and sisters share theirs;
// - nine in ten at least of the pupils marked in a service over a period
//   have the appreciation of its teacher;
// - a report card shows ECTS credits only when the configuration manages
//   them (this school manages none).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "domain/VlmPeriodeNotation.h"
#include "foundation/BaseCourante.h"
#include "pages/ListeUtilitaires.h"
#include "pages/VlmUtilitaireHttpBulletinEtReleve.h"
#include "platform/Conversions.h"
#include "platform/DocumentXml.h"
#include "platform/Texte.h"
#include "queries/Requetes_Places.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Configuration.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/marks/TableTrv_Appreciation.h"
#include "tables/marks/TableTrv_Bulletin.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/marks/TableTrv_NoteDEleve.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/school-life/TableTrv_Retard.h"
#include "tables/marks/TableTrv_Service.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"
#include "web/VlmXmlDonnee.h"

namespace EcoleGenereeCoherenceTest {

namespace fs = std::filesystem;
using GenerateurBaseScolaire::TypeTailleBase;

// The number the schools read back stand under, apart from the page tests'
// published base (0).
constexpr int32_t kNumeroBase = 5;

struct TCasEcole {
  const char* Nom;
  uint32_t Graine;
  TypeTailleBase Taille;
};

// A school generated in a folder of its own and read back.
class TEcole {
 public:
  explicit TEcole(const TCasEcole& ACas) {
    GenerateurBaseScolaire::PreparerProgramme();
    char modele[] = "/tmp/ecole-coherente-XXXXXX";
    if (mkdtemp(modele) == nullptr) throw std::runtime_error("dossier temporaire impossible");
    FDossier = modele;
    GenerateurBaseScolaire::TOptionsGeneration options;
    options.Graine = ACas.Graine;
    options.Taille = ACas.Taille;
    options.Sortie = DepuisUtf8((FDossier / "base.vlm").string());
    GenerateurBaseScolaire::Generer(options);
    FRelue = std::make_unique<GenerateurBaseScolaire::TBaseScolaireRelue>(options.Sortie, kNumeroBase);
  }
  ~TEcole() {
    FRelue.reset();
    std::error_code erreur;
    fs::remove_all(FDossier, erreur);
  }
  TEcole(const TEcole&) = delete;
  TEcole& operator=(const TEcole&) = delete;

  const GenerateurBaseScolaire::TBaseScolaireRelue& Relue() const { return *FRelue; }

 private:
  fs::path FDossier;
  std::unique_ptr<GenerateurBaseScolaire::TBaseScolaireRelue> FRelue;
};

// The school as the current base, loaded, for the object's life; the
// current base and the list of open bases given back afterwards.
class TEcoleCourante {
 public:
  explicit TEcoleCourante(const TEcole& AEcole) : FAnciennes(BaseXiVlm::BasesXiVlm()), FAncien(Stockage::BaseCourante) {
    std::vector<TBaseXiVlm*>& bases = BaseXiVlm::BasesXiVlm();
    if (bases.size() <= static_cast<size_t>(kNumeroBase)) bases.resize(kNumeroBase + 1, nullptr);
    bases[kNumeroBase] = AEcole.Relue().Base();
    FPret.emplace(AEcole.Relue());
    Stockage::ChangerBaseCourante(kNumeroBase);
  }
  ~TEcoleCourante() {
    VlmPeriodeNotation::Selection() = TypeSelectionNotation{};
    Stockage::ChangerBaseCourante(FAncien);
    FPret.reset();
    BaseXiVlm::BasesXiVlm() = FAnciennes;
  }
  TEcoleCourante(const TEcoleCourante&) = delete;
  TEcoleCourante& operator=(const TEcoleCourante&) = delete;

 private:
  std::vector<TBaseXiVlm*> FAnciennes;
  int32_t FAncien;
  std::optional<GenerateurBaseScolaire::TBaseScolaireRelue::TPretListeBases> FPret;
};

// The rows of a table, in number order.
template <class TTable, class T>
std::map<uint32_t, T> Lignes(TTable& ATable) {
  std::map<uint32_t, T> lignes;
  for (const uint32_t numero : ATable) {
    T ligne{};
    if (ATable.TryLireArticle(numero, ligne)) lignes.emplace(numero, ligne);
  }
  return lignes;
}

class EcoleGenereeCoherence : public ::testing::TestWithParam<TCasEcole> {
 protected:
  static void TearDownTestSuite() { Ecoles().clear(); }

  void SetUp() override {
    std::unique_ptr<TEcole>& ecole = Ecoles()[GetParam().Nom];
    if (!ecole) ecole = std::make_unique<TEcole>(GetParam());
    FEcole = ecole.get();
    FCourante.emplace(*FEcole);
  }
  void TearDown() override { FCourante.reset(); }

  TBaseXiVlm& B() const { return *FEcole->Relue().Base(); }

  // Each class's pupils (their class memberships), and each group's.
  std::map<uint32_t, std::vector<uint32_t>> ElevesDe(TypeGenreRessource AGenre) const {
    std::map<uint32_t, std::vector<uint32_t>> eleves;
    for (const auto& [numero, lien] :
         Lignes<TXiRelationRessourceEleve, TypeRelationRessourceEleve>(*B().XiRelationRessourceEleve()))
      if (lien.GenreRessource == AGenre) eleves[lien.NumeroRessource].push_back(lien.NumeroEleve);
    return eleves;
  }
  // The grading periods each class is linked to, with its report card.
  std::map<uint32_t, std::vector<TypeRelationPeriodeNotationClasse>> PeriodesDesClasses() const {
    std::map<uint32_t, std::vector<TypeRelationPeriodeNotationClasse>> periodes;
    for (const auto& [numero, lien] : Lignes<TXiRelationPeriodeNotationClasse, TypeRelationPeriodeNotationClasse>(
             *B().XiRelationPeriodeNotationClasse()))
      if (lien.NumeroPeriodeNotation != 0) periodes[lien.NumeroClasse].push_back(lien);
    return periodes;
  }

 private:
  static std::map<std::string, std::unique_ptr<TEcole>>& Ecoles() {
    static std::map<std::string, std::unique_ptr<TEcole>> ecoles;
    return ecoles;
  }
  TEcole* FEcole = nullptr;
  std::optional<TEcoleCourante> FCourante;
};

TEST_P(EcoleGenereeCoherence, AucunCoursNeSeTientOuLaGrilleNAPasDEcole) {
  const TParametresGrille& grille = *B().ParametresGrille();
  const uint32_t placesParJour = grille.GetPlacesParJour();
  const uint32_t jours = static_cast<uint32_t>(grille.GetNombreJoursOuvres());
  int32_t cours = 0;
  for (const auto& [numero, ligne] : Lignes<TXiCours, TypeCours>(*B().XiCours())) {
    ++cours;
    ASSERT_GT(ligne.Duree, 0u) << "cours " << ligne.Ident;
    EXPECT_LT(ligne.Place / placesParJour, jours) << "cours " << ligne.Ident << " un jour sans école";
    EXPECT_LE(ligne.Place % placesParJour + ligne.Duree, placesParJour) << "cours " << ligne.Ident;
    for (uint32_t place = ligne.Place; place < ligne.Place + ligne.Duree; ++place)
      EXPECT_FALSE(grille.EstPlaceLibre(static_cast<int32_t>(place)))
          << "cours " << ligne.Ident << " à la place " << place << ", une demi-journée libre de la grille";
  }
  EXPECT_GT(cours, 0);
}

TEST_P(EcoleGenereeCoherence, LesCoursDeChaqueClasseFontLesHeuresQueDeclarentSesServices) {
  // A week A and a week B of the year, away from the fixture week's
  // exceptions: a lesson of every week counts in both, a lesson of one
  // fortnight in one of them.
  const TParametresAnnee& annee = *B().ParametresAnnee();
  const uint32_t semaines[2] = {annee.GetDomaineFrequence(TypeFrequencePlace::QZ1).PremiereSemaine(),
                                annee.GetDomaineFrequence(TypeFrequencePlace::QZ2).PremiereSemaine()};
  ASSERT_NE(semaines[0], semaines[1]);
  // Places of lessons over the two weeks, by class or group and subject.
  using TCle = std::pair<std::pair<TypeGenreRessource, uint32_t>, uint32_t>;
  std::map<TCle, uint32_t> places;
  for (const auto& [numero, cours] : Lignes<TXiCours, TypeCours>(*B().XiCours())) {
    if (cours.StatutCours != EnseignementNormal) continue;
    for (const TypeGenreRessource genre : {TypeGenreRessource::Classe, TypeGenreRessource::Groupe}) {
      const TypeListeCardinal liens = B().XiRelationCoursRessource()->NumerosRelationsDeCoursEtGenre(numero, genre);
      for (int32_t i = 0; i < liens.Count(); ++i) {
        TypeRelationCoursRessource lien;
        B().XiRelationCoursRessource()->LireArticle(liens.Element(i), lien);
        for (const uint32_t semaine : semaines)
          if (cours.DomaineCours.Contient(semaine) && lien.DomaineRelation.Contient(semaine))
            places[{{genre, lien.NumeroRessource}, cours.NumeroMatiere}] += cours.Duree;
      }
    }
  }
  // Declared places a week, by class or group and subject.
  std::map<TCle, uint32_t> declarees;
  for (const auto& [numero, service] : Lignes<TXiService, TypeService>(*B().XiService())) {
    if (service.GenreService != GS_Matiere) {
      // A sub-subject's or an attached service's hours are its parent's.
      EXPECT_EQ(service.VolumeHoraire, 0u) << "service " << service.Ident << " rattaché";
      continue;
    }
    const std::pair<TypeGenreRessource, uint32_t> ressource =
        service.NumeroClasse != 0 ? std::make_pair(TypeGenreRessource::Classe, service.NumeroClasse)
                                  : std::make_pair(TypeGenreRessource::Groupe, service.NumeroGroupe);
    declarees[{ressource, service.NumeroMatiere}] += service.VolumeHoraire;
    places.emplace(TCle{ressource, service.NumeroMatiere}, 0);
  }
  std::map<std::pair<TypeGenreRessource, uint32_t>, uint32_t> semaineDe;
  for (const auto& [cle, total] : places) {
    EXPECT_EQ(total, 2 * declarees[cle]) << (cle.first.first == TypeGenreRessource::Classe ? "classe " : "groupe ")
                                         << cle.first.second << ", matière " << cle.second
                                         << " : places de cours sur deux semaines, et déclarées par semaine";
    semaineDe[cle.first] += declarees[cle];
  }
  // A class's week, with the groups of each of its pupils, in half hours.
  const std::map<uint32_t, std::vector<uint32_t>> eleves = ElevesDe(TypeGenreRessource::Classe);
  std::map<uint32_t, uint32_t> groupesDEleve;
  for (const auto& [groupe, membres] : ElevesDe(TypeGenreRessource::Groupe))
    for (const uint32_t eleve : membres) groupesDEleve[eleve] += semaineDe[{TypeGenreRessource::Groupe, groupe}];
  for (const auto& [classe, membres] : eleves) {
    const uint32_t classeSeule = semaineDe[{TypeGenreRessource::Classe, classe}];
    EXPECT_GE(classeSeule, 40u) << "classe " << classe;
    for (const uint32_t eleve : membres)
      EXPECT_LE(classeSeule + groupesDEleve[eleve], 60u) << "classe " << classe << ", élève " << eleve;
  }
}

TEST_P(EcoleGenereeCoherence, LeBulletinCompteLesAbsencesEtRetardsDeLElevePendantSaPeriode) {
  TBaseXiVlm& b = B();
  TXmlDonnee donnee(&b);
  TListeUtilitaires utilitaires(&b, &donnee, nullptr);
  TRequetesPlaces& places = *b.RequetesPlaces();
  std::map<uint32_t, std::vector<TypeAbsenceEleve>> absences;
  for (const auto& [numero, absence] : Lignes<TXiAbsenceEleve, TypeAbsenceEleve>(*b.XiAbsenceEleve()))
    absences[absence.NumeroEleve].push_back(absence);
  std::map<uint32_t, std::vector<TypeRetard>> retards;
  for (const auto& [numero, retard] : Lignes<TXiRetard, TypeRetard>(*b.XiRetard()))
    retards[retard.NumeroEleve].push_back(retard);
  const std::map<uint32_t, std::vector<uint32_t>> eleves = ElevesDe(TypeGenreRessource::Classe);
  uint32_t comptees = 0;
  for (const auto& [classe, liens] : PeriodesDesClasses()) {
    for (const TypeRelationPeriodeNotationClasse& lien : liens) {
      const TDateTime debut = b.XiPeriodeNotation()->DateDebutPeriode(lien.NumeroPeriodeNotation);
      const TDateTime fin = b.XiPeriodeNotation()->DateFinPeriode(lien.NumeroPeriodeNotation);
      VlmPeriodeNotation::TGardeSelection garde;
      VlmPeriodeNotation::SelectionnerPeriode(TypeChoixNotation::ParPeriode, lien.NumeroPeriodeNotation);
      for (const uint32_t eleve : eleves.at(classe)) {
        uint32_t attendues = 0;
        for (const TypeAbsenceEleve& absence : absences[eleve])
          if (places.DateDePlace(absence.PlaceDebut) <= fin &&
              (absence.PlaceFin == TXiAbsenceEleve::cPlaceFinAbsenceOuverte ||
               places.DateDePlace(absence.PlaceFin) >= debut))
            ++attendues;
        uint32_t enRetard = 0;
        for (const TypeRetard& retard : retards[eleve]) {
          const TDateTime jour = places.DateDePlace(retard.Place);
          if (jour >= debut && jour <= fin) ++enRetard;
        }
        IXMLDocument document = TDocumentXml::Creer();
        const IXMLNode racine = document.CreerElement(u"R");
        document.SetElementDocument(racine);
        utilitaires.UtilitaireBulletinEtReleve()->AjouterListeAbsences(racine, eleve, false, false, true, false,
                                                                         false, true, classe);
        const auto valeur = [&](const char16_t* AChemin) {
          const std::vector<TNoeudXml> noeuds = racine.SelectionnerNoeuds(AChemin);
          return noeuds.size() == 1 ? VersUtf8(noeuds[0].Texte()) : std::string("?");
        };
        EXPECT_EQ(valeur(u"ListeAbsences/NombreAbsences"), std::to_string(attendues))
            << "élève " << eleve << ", classe " << classe << ", période " << lien.NumeroPeriodeNotation;
        EXPECT_EQ(valeur(u"ListeAbsences/NombreRetards"), std::to_string(enRetard))
            << "élève " << eleve << ", classe " << classe << ", période " << lien.NumeroPeriodeNotation;
        comptees += attendues;
      }
    }
  }
  EXPECT_GT(comptees, 0u);
}

TEST_P(EcoleGenereeCoherence, ChaqueEleveAUnOuDeuxResponsablesLegauxQueSaFratriePartage) {
  TBaseXiVlm& b = B();
  std::map<uint32_t, std::set<uint32_t>> responsablesDEleve;
  std::map<uint32_t, std::set<uint32_t>> enfantsDeResponsable;
  for (const auto& [numero, lien] :
       Lignes<TXiRelationEleveResponsable, TypeRelationEleveResponsable>(*b.XiRelationEleveResponsable())) {
    if (lien.ResponsableLegal != 1 && lien.ResponsableLegal != 2) continue;
    EXPECT_TRUE(lien.AccesEspaceParents) << "responsable " << lien.NumeroResponsable;
    responsablesDEleve[lien.NumeroEleve].insert(lien.NumeroResponsable);
    enfantsDeResponsable[lien.NumeroResponsable].insert(lien.NumeroEleve);
  }
  for (const uint32_t eleve : *b.XiEleve()) {
    const size_t nombre = responsablesDEleve[eleve].size();
    EXPECT_TRUE(nombre == 1 || nombre == 2) << "élève " << eleve << " : " << nombre << " responsables légaux";
  }
  // The fixture's guardian without a child is the only one.
  Chaine sansEnfant;
  for (const GenerateurBaseScolaire::TCompteEssai& compte : GenerateurBaseScolaire::ComptesEssai())
    if (std::string(compte.Cas) == "parent-sans-eleve") sansEnfant = compte.Login;
  size_t fratries = 0;
  for (const auto& [numero, responsable] : Lignes<TXiResponsable, TypeResponsable>(*b.XiResponsable())) {
    TypeAuthentifiant authentifiant;
    ASSERT_TRUE(b.XiAuthentifiant()->TryLireArticle(responsable.NumeroAuthentifiant, authentifiant))
        << "responsable " << numero;
    const Chaine login = authentifiant.Login.GetLogin();
    EXPECT_FALSE(login.empty()) << "responsable " << numero;
    const std::set<uint32_t>& enfants = enfantsDeResponsable[numero];
    if (enfants.empty()) {
      EXPECT_EQ(VersUtf8(login), VersUtf8(sansEnfant)) << "responsable " << numero << " sans enfant";
      continue;
    }
    fratries += enfants.size() > 1 ? 1 : 0;
    for (const uint32_t enfant : enfants)
      EXPECT_EQ(responsablesDEleve[enfant], responsablesDEleve[*enfants.begin()])
          << "les enfants " << enfant << " et " << *enfants.begin() << " du responsable " << numero;
  }
  EXPECT_GT(fratries, 0u);
}

TEST_P(EcoleGenereeCoherence, LesElevesNotesDUnServiceOntLAppreciationDeSonProfesseur) {
  TBaseXiVlm& b = B();
  // The pupils marked in each service over each period it files its
  // assessments under.
  std::map<std::pair<uint32_t, uint32_t>, std::set<uint32_t>> notes;
  for (const auto& [numero, lien] :
       Lignes<TXiRelationDevoirService, TypeRelationDevoirService>(*b.XiRelationDevoirService())) {
    const TypeListeCardinal eleves = b.XiNoteDEleve()->NumerosElevesDeDevoir(lien.NumeroDevoir);
    for (int32_t i = 0; i < eleves.Count(); ++i)
      notes[{lien.NumeroService, lien.NumeroPeriodeNotationPrincipale}].insert(eleves.Element(i));
  }
  size_t lignes = 0;
  for (const auto& [cle, eleves] : notes) {
    const auto& [numeroService, periode] = cle;
    TypeService service;
    b.XiService()->LireArticle(numeroService, service);
    // The lines of a class's report card are its class services'.
    if (service.NumeroClasse == 0) continue;
    size_t avec = 0;
    for (const uint32_t eleve : eleves)
      avec += b.XiAppreciation()->NumeroAppreciation(eleve, service.NumeroClasse, numeroService, periode, 1) != 0;
    ++lignes;
    EXPECT_GE(10 * avec, 9 * eleves.size()) << "service " << service.Ident << ", période " << periode << " : " << avec
                                            << " appréciations pour " << eleves.size() << " élèves notés";
  }
  EXPECT_GT(lignes, 0u);
}

TEST_P(EcoleGenereeCoherence, LesECTSNeParaissentQueSiLaConfigurationLesGere) {
  TBaseXiVlm& b = B();
  const bool gestion = b.ParametresConfiguration()->GetGestionECTS();
  EXPECT_FALSE(gestion) << "un collège et un lycée ne délivrent pas de crédits ECTS";
  for (const auto& [classe, liens] : PeriodesDesClasses())
    for (const TypeRelationPeriodeNotationClasse& lien : liens)
      EXPECT_FALSE(b.XiBulletin()->EstAvecECTS(lien.NumeroBulletin) && !gestion)
          << "classe " << classe << ", période " << lien.NumeroPeriodeNotation;
}

// The base "make run" serves (seed 1, the default size), another seed, and
// the page tests' school (seed 1, small).
INSTANTIATE_TEST_SUITE_P(Graines, EcoleGenereeCoherence,
                         ::testing::Values(TCasEcole{"Graine1Complete", 1, TypeTailleBase::Complete},
                                           TCasEcole{"Graine2Complete", 2, TypeTailleBase::Complete},
                                           TCasEcole{"Graine1Petite", 1, TypeTailleBase::Petite}),
                         [](const ::testing::TestParamInfo<TCasEcole>& AInfo) { return AInfo.param.Nom; });

}  // namespace EcoleGenereeCoherenceTest

// The import of a teacher's grade book from end to end, every importer at
// work: the grade book that the stand-in tool writes from the generated
// school (one teacher's part, his scripted edits), merged into that school
// after the school changed on its side (closed marks of a period, a locked
// assessment, a permission withdrawn, a duplicate pupil). The merged school
// is compared table by table with the school before the merge: exactly the
// expected changes, nothing else; the result tree is kept as a reference
// text beside this file; the counts follow the changes. Then the rules that
// settle a conflict, each as a case through the whole import.
//
// The generated school is read twice for the whole file: the base merged
// into, and a twin that receives the same school-side changes and is never
// merged into, to compare with. Each merge runs inside a transaction of the
// test, undone after it, so that every case starts from the same school.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "base/MajGlobalesTablesXiViramel.h"
#include "datacore/I_BaseTrans.h"
#include "datacore/ListeNetBases.h"
#include "datacore/XiClientServeur.h"
#include "domain/VlmEleve.h"
#include "foundation/BaseCourante.h"
#include "foundation/FluxSerialisable.h"
#include "foundation/InfosChamps.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "services/interfaces/ServiceTrv_AutorisationProfesseur.h"
#include "services/interfaces/ServiceTrv_Classe.h"
#include "services/interfaces/ServiceTrv_Devoir.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationClasse.h"
#include "services/interfaces/ServiceTrv_Service.h"
#include "services/interfaces/ServiceTrv_SousMatiere.h"
#include "services/interfaces/ServiceVlm_ImportTessarin.h"
#include "services/registry/ProxiesServicesLocaux.h"
#include "tables/settings/ParametresTrv_ArticlesSupprimes.h"
#include "tables/settings/ParametresTrv_Tessarin.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/types/Type_Note.h"
#include "tables/marks/TableTrv_Appreciation.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_NoteDEleve.h"
#include "tables/forecast/TableTrv_OrientationEleve.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/marks/TableTrv_RelationEleveService.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/structure/TableTrv_SousMatiere.h"
#include "tables/marks/Type_Evolution.h"
#include "tools/GenerateurCarnetDeNotes/GenerateurCarnetDeNotes.h"
#include "verification/import/ServiceImportTessarin.h"
#include "verification/import/VlmInfosFusionClient.h"
#include "verification/import/VlmResultatImportTessarin.h"
#include "verification/import/tests/CarnetDeNotesEssai.h"
#include "verification/tests/BaseScolaireVerifieeEssai.h"

namespace ImportBoutEnBoutTest {

namespace {

using BaseScolaireVerifieeEssai::TBaseScolaireVerifiee;
using BaseScolaireVerifieeEssai::TexteArbre;
using GenerateurCarnetDeNotes::TCarnetDeNotes;
using GenerateurCarnetDeNotes::TCompteRenduEditions;
using GenerateurCarnetDeNotes::TOptionsCarnet;

// The program-wide base objects follow the list of open bases, as the
// program's start makes them (the domain's post-treatments reach the school
// base through them), for the object's life.
class TGlobalesBases {
 public:
  TGlobalesBases() : FAvant(ListeNetBases::ListeNetBases()->GetMajGlobalesTablesXi()), FBases(BaseXiVlm::BasesXiVlm()) {
    ListeNetBases::ListeNetBases()->SetMajGlobalesTablesXi(TMajGlobalesTablesXi::Creer<TMajGlobalesTablesXiViramel>());
  }
  ~TGlobalesBases() {
    ListeNetBases::ListeNetBases()->SetMajGlobalesTablesXi(FAvant);
    BaseXiVlm::BasesXiVlm() = FBases;
  }
  TGlobalesBases(const TGlobalesBases&) = delete;
  TGlobalesBases& operator=(const TGlobalesBases&) = delete;

 private:
  IPtr<IMajGlobalesTablesXi> FAvant;
  std::vector<TBaseXiVlm*> FBases;
};

// The row of that number; raises when there is none.
template <class TRecord, class TTable>
const TRecord& Ligne(TTable* ATable, uint32_t ANumero) {
  if (ANumero == 0 || !ATable->ArticleExiste(ANumero))
    throw Exception(ATable->ClassName() + u" : aucune ligne " + UIntToStr(ANumero));
  return *static_cast<const TRecord*>(ATable->RecordDeNumero(ANumero));
}

template <class TTable>
std::vector<uint32_t> Numeros(TTable* ATable) {
  std::vector<uint32_t> numeros;
  for (const uint32_t numero : *ATable) numeros.push_back(numero);
  return numeros;
}

template <class TService>
IPtr<TService> Service(TBaseXiVlm& ABase) {
  const IPtr<TService> service = ServicesInvocables::Service<TService>(ABase.Services());
  if (!service) throw Exception(u"Service absent du registre de la base");
  return service;
}

std::string Texte(const std::set<std::string>& ALignes) {
  std::string texte;
  for (const std::string& ligne : ALignes) texte += ligne + "\n";
  return texte;
}

// Lines "<table> <ident> <what>" gathered by table and what, for the
// failures: "<table> <what> (<count>): <idents>".
std::string Resume(const std::set<std::string>& ALignes) {
  std::map<std::pair<std::string, std::string>, std::vector<std::string>> groupes;
  for (const std::string& ligne : ALignes) {
    std::istringstream lecture(ligne);
    std::string table, ident, quoi;
    lecture >> table >> ident;
    std::getline(lecture, quoi);
    groupes[{table, quoi}].push_back(ident);
  }
  std::string texte;
  for (const auto& [groupe, idents] : groupes) {
    texte += groupe.first + groupe.second + " (" + std::to_string(idents.size()) + "):";
    for (size_t i = 0; i < idents.size() && i < 12; ++i) texte += " " + idents[i];
    texte += idents.size() > 12 ? " ...\n" : "\n";
  }
  return texte;
}

// ---- The grade book and the school's changes

// Every scripted edit of the tool, on the school's test teacher.
TOptionsCarnet OptionsCarnet() {
  TOptionsCarnet options;
  options.Graine = 7;
  options.NumeroBase = 7;
  options.Editions.DateNouveauDevoir = EncodeDate(2025, 11, 12);
  options.Editions.NotesModifiees = 2;
  options.Editions.AppreciationSupprimee = 0;
  options.Editions.ServiceSupprime = 0;
  options.Editions.NouvelleSousMatiere = u"Oral du carnet";
  options.Editions.CommentaireVoeu = u"Vœu saisi dans le carnet";
  options.Editions.NiveauRenomme = u"4ÈME";
  return options;
}

// What the test adds to the tool's edits, and what the school changed on
// its side after the grade book was taken (numbers of the school: the same
// in both of its reads).
struct TChangementsEcole {
  uint32_t ClasseCarnet = 0;          // the class of the tool's new assessment
  uint32_t EleveVoeu = 0;             // the pupil of the tool's new wish
  uint32_t DevoirCloture = 0;         // changed in the grade book, in a period closed by the school
  uint32_t LienCloture = 0;           // that class-period link, its marks closed
  uint32_t DevoirVerrouille = 0;      // unchanged in the grade book, locked by the school
  uint32_t Profil = 0;                // the teacher's profile
  uint32_t AppreciationGenerale = 0;  // a general appreciation changed in the grade book
  uint32_t Doublon = 0;               // the namesake of the wish's pupil, in his class
};

}  // namespace
// ---- The bases of the file

class ImportBoutEnBout : public ::testing::Test {
 protected:
  struct TBases {
    TGlobalesBases Globales;
    TBaseScolaireVerifiee Ecole;
    TBaseScolaireVerifiee Jumelle{[] {
      BaseScolaireVerifieeEssai::TOptionsBase options;
      options.NumeroBase = 5;
      return options;
    }()};
    std::vector<uint8_t> Flux;
    TCompteRenduEditions CompteRendu;
    uint32_t Proprietaire = 0;
    TChangementsEcole Changements;
    // How the two reads differ once both changed: the namesake's
    // credentials, drawn at random.
    std::set<std::string> Avant;
  };

  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override {
    ASSERT_NE(FBases, nullptr);
    ASSERT_EQ(Stockage::BaseCourante, 0);
  }
  // Each merge was undone: the school is the changed school again.
  void TearDown() override {
    if (FBases != nullptr)
      EXPECT_EQ(Texte(GenerateurCarnetDeNotes::DifferencesParIdent(Jumelle(), Ecole())), Texte(FBases->Avant));
  }

  static TBaseXiVlm& Ecole() { return FBases->Ecole.Base(); }
  static TBaseXiVlm& Jumelle() { return FBases->Jumelle.Base(); }

  struct TFusion;
  static TFusion& Fusion();

  static TBases* FBases;
  static std::unique_ptr<TFusion> FFusion;
};

ImportBoutEnBout::TBases* ImportBoutEnBout::FBases = nullptr;
std::unique_ptr<ImportBoutEnBout::TFusion> ImportBoutEnBout::FFusion;

namespace {

// The school's changes on one of its two reads, through its services: the
// marks of a period closed for a class, an assessment locked, the teacher's
// general appreciations withdrawn on the web too (the grade book's were not
// granted), the teacher made principal teacher of the class of his new
// assessment and granted orientation wishes in his grade book, and a pupil
// of that class doubled by a namesake born a day later.
void ChangerEcole(TBaseXiVlm& AEcole, uint32_t AProprietaire, TChangementsEcole& AChangements) {
  Service<IServiceRelationPeriodeNotationClasse>(AEcole)->ModifierNoteCloture(AChangements.LienCloture, true);
  Service<IServiceDevoir>(AEcole)->ModifierVerrouillage(AChangements.DevoirVerrouille, true);
  TypeAutorisationProfesseur profil =
      Ligne<TypeAutorisationProfesseur>(AEcole.XiAutorisationProfesseur(), AChangements.Profil);
  profil.AutInternet.AutProfPrincipal.SaisieAppGenerale = false;
  profil.AutTessarin.AutProfPrincipal.SaisieAppGenerale = false;
  profil.AutTessarin.AutProfPrincipal.SaisieOrientation = true;
  Service<IServiceAutorisationProfesseur>(AEcole)->ModifierSurModele(AChangements.Profil, profil);
  Service<IServiceClasse>(AEcole)->ModifierProfPrincipal(AChangements.ClasseCarnet, AProprietaire);
  const TypeEleve eleve = Ligne<TypeEleve>(AEcole.XiEleve(), AChangements.EleveVoeu);
  uint32_t doublon = 0;
  Service<IServiceEleve>(AEcole)->CreerDansClasse(eleve.Nom, eleve.Prenom, eleve.InfoNaissance.Date + 1,
                                                  AChangements.ClasseCarnet, doublon);
  if (AChangements.Doublon == 0) AChangements.Doublon = doublon;
  if (doublon != AChangements.Doublon) throw Exception(u"Le doublon n'a pas le même numéro dans les deux lectures");
}

// The school's link of a class and a period.
uint32_t LienPeriodeClasse(TBaseXiVlm& AEcole, uint32_t AClasse, uint32_t APeriode) {
  return AEcole.XiRelationPeriodeNotationClasse()->NumeroRelation(AClasse, APeriode);
}

// The class and principal period of the school assessment's first link.
std::pair<uint32_t, uint32_t> ClassePeriode(TBaseXiVlm& AEcole, uint32_t ADevoir) {
  const TypeListeCardinal liens = AEcole.XiRelationDevoirService()->NumerosRelationsDeDevoir(ADevoir);
  if (liens.Count() == 0) return {0, 0};
  const auto& lien = Ligne<TypeRelationDevoirService>(AEcole.XiRelationDevoirService(), liens.Element(0));
  return {Ligne<TypeService>(AEcole.XiService(), lien.NumeroService).NumeroClasse,
          lien.NumeroPeriodeNotationPrincipale};
}

}  // namespace

void ImportBoutEnBout::SetUpTestSuite() {
  DeclarerServiceImportTessarin();
  DeclarerVlmInfosFusionClient();
  DeclarerVlmResultatImportTessarin();
  auto bases = std::make_unique<TBases>();
  TBaseXiVlm& ecole = bases->Ecole.Base();
  TChangementsEcole& c = bases->Changements;
  TCarnetDeNotes carnet(ecole, OptionsCarnet());
  const TCompteRenduEditions& compteRendu = carnet.CompteRendu();
  bases->CompteRendu = compteRendu;
  const uint32_t proprietaire = bases->Proprietaire = carnet.ProfesseurEcole();
  TBaseXiVlm& livre = carnet.Base();
  c.Profil = Ligne<TypeProfesseur>(ecole.XiProfesseur(), proprietaire).NumeroAutorisation;
  // The class of the new assessment, and the pupil of the new wish.
  const auto& nouveau =
      Ligne<TypeDevoir>(livre.XiDevoir(), livre.XiDevoir()->GetNumeroDIdent(compteRendu.IdentNouveauDevoir));
  c.ClasseCarnet = ecole.XiClasse()->GetNumeroDIdent(
      livre.XiClasse()->GetIdentDeNumero(Ligne<TypeService>(livre.XiService(), nouveau.NumeroService).NumeroClasse));
  const auto& voeu = Ligne<TypeOrientationEleve>(livre.XiOrientationEleve(),
                                                 livre.XiOrientationEleve()->GetNumeroDIdent(compteRendu.IdentVoeu));
  c.EleveVoeu = ecole.XiEleve()->GetNumeroDIdent(livre.XiEleve()->GetIdentDeNumero(voeu.NumeroEleve));
  // The assessments of the school's changes: the teacher's, with marks,
  // away from the class and period of the tool's edits (its new
  // assessment's, its changed one's) and from the services it deleted.
  std::set<std::pair<uint32_t, uint32_t>> prises;
  const uint32_t lienNouveau =
      livre.XiRelationDevoirService()
          ->NumerosRelationsDeDevoir(livre.XiDevoir()->GetNumeroDIdent(compteRendu.IdentNouveauDevoir))
          .Element(0);
  const uint32_t periodeNouveau =
      Ligne<TypeRelationDevoirService>(livre.XiRelationDevoirService(), lienNouveau).NumeroPeriodeNotationPrincipale;
  prises.insert({c.ClasseCarnet, ecole.XiPeriodeNotation()->GetNumeroDIdent(
                                     livre.XiPeriodeNotation()->GetIdentDeNumero(periodeNouveau))});
  prises.insert(ClassePeriode(ecole, ecole.XiDevoir()->GetNumeroDIdent(compteRendu.IdentDevoirModifie)));
  for (const uint32_t d : Numeros(ecole.XiDevoir())) {
    const TypeDevoir& devoir = Ligne<TypeDevoir>(ecole.XiDevoir(), d);
    if (devoir.NumeroService == 0 ||
        Ligne<TypeService>(ecole.XiService(), devoir.NumeroService).NumeroProfesseur != proprietaire ||
        compteRendu.Supprimes.count("TXiDevoir " + std::to_string(devoir.Ident)) != 0 ||
        ecole.XiNoteDEleve()->NumerosNotesDeDevoir(d).Count() == 0 ||
        livre.XiDevoir()->GetNumeroDIdent(devoir.Ident) == 0)
      continue;
    const std::pair<uint32_t, uint32_t> classePeriode = ClassePeriode(ecole, d);
    if (classePeriode.first == 0 || prises.count(classePeriode) != 0) continue;
    if (c.DevoirCloture == 0) {
      c.DevoirCloture = d;
      c.LienCloture = LienPeriodeClasse(ecole, classePeriode.first, classePeriode.second);
      prises.insert(classePeriode);
    } else if (c.DevoirVerrouille == 0) {
      c.DevoirVerrouille = d;
    }
  }
  if (c.DevoirVerrouille == 0 || c.LienCloture == 0) throw Exception(u"Le professeur n'a pas assez de devoirs");
  // The test's own edits of the grade book: the assessment of the period
  // the school closes changed (a mark) and flagged, a general
  // appreciation of a pupil of his own class reworded.
  {
    const uint32_t devoir = livre.XiDevoir()->GetNumeroDIdent(ecole.XiDevoir()->GetIdentDeNumero(c.DevoirCloture));
    CarnetDeNotesEssai::Changer<TypeDevoir>(*livre.XiDevoir(), devoir,
                                            [](TypeDevoir& A) { A.ModificationClient = true; });
    const uint32_t note = livre.XiNoteDEleve()->NumerosNotesDeDevoir(devoir).Element(0);
    CarnetDeNotesEssai::Changer<TypeNoteDEleve>(*livre.XiNoteDEleve(), note, [](TypeNoteDEleve& A) {
      A.Note =
          A.Note == Type_Note::ConstruireNote(3, 0) ? Type_Note::ConstruireNote(4, 0) : Type_Note::ConstruireNote(3, 0);
    });
  }
  // The grade book holds no general appreciation (they are nobody's
  // service's): the teacher wrote one over the school's of a pupil of his
  // own class.
  for (const uint32_t a : Numeros(ecole.XiAppreciation())) {
    TypeAppreciation appreciation = Ligne<TypeAppreciation>(ecole.XiAppreciation(), a);
    if (appreciation.NumeroService != 0 || appreciation.NumeroEleve == 0 ||
        Ligne<TypeClasse>(ecole.XiClasse(), appreciation.NumeroClasse).NumeroProfPrincipal != proprietaire)
      continue;
    const auto carnetDe = [&](TXiClientServeur_* AEcole, TXiClientServeur_* ACarnet, uint32_t ANumero) {
      return ACarnet->GetNumeroDIdent(AEcole->GetIdentDeNumero(ANumero));
    };
    const uint32_t eleve = carnetDe(ecole.XiEleve(), livre.XiEleve(), appreciation.NumeroEleve);
    const uint32_t classe = carnetDe(ecole.XiClasse(), livre.XiClasse(), appreciation.NumeroClasse);
    const uint32_t periode =
        carnetDe(ecole.XiPeriodeNotation(), livre.XiPeriodeNotation(), appreciation.NumeroPeriodeNotation);
    if (eleve == 0 || classe == 0 || periode == 0) continue;
    c.AppreciationGenerale = a;
    CarnetDeNotesEssai::AjouterDepuisDefauts<TypeAppreciation>(*livre.XiAppreciation(), [&](TypeAppreciation& A) {
      A.NumeroEleve = eleve;
      A.NumeroClasse = classe;
      A.NumeroPeriodeNotation = periode;
      A.Rang = appreciation.Rang;
      A.Intitule = u"Appréciation générale réécrite dans le carnet.";
    });
    break;
  }
  if (c.AppreciationGenerale == 0) throw Exception(u"Pas d'appréciation générale dans la classe du professeur");
  bases->Flux = carnet.Flux();
  ChangerEcole(ecole, proprietaire, c);
  ChangerEcole(bases->Jumelle.Base(), proprietaire, c);
  bases->Avant = GenerateurCarnetDeNotes::DifferencesParIdent(bases->Jumelle.Base(), ecole);
  for (const std::string& ligne : bases->Avant)
    if (ligne.rfind("TXiAuthentifiant ", 0) != 0)
      throw Exception(u"Les deux lectures de l'école diffèrent : " + DepuisUtf8(ligne));
  FBases = bases.release();
}

namespace {

// What one merge answered, and how the school then differed from its twin.
struct TIssue {
  IPtr<IResultat> Resultat;
  bool Reussi = false;
  std::unique_ptr<TVlmInfosFusionClient> Infos;
  std::set<std::string> Differences;
};

// The merge of that grade book into the school through the import's
// service (whose transaction then lies inside one of the test's), undone
// once the outcome is taken: AAvant changes the school first, inside the
// test's transaction; AApres looks at the merged school.
TIssue ImporterPuisAnnuler(TBaseXiVlm& AEcole, TBaseXiVlm& AJumelle, const std::vector<uint8_t>& AFlux,
                           const std::function<void()>& AAvant = {},
                           const std::function<void(const TIssue&)>& AApres = {}) {
  TIssue issue;
  IPtr<ITransactionBase> transaction;
  AEcole.DebuterTransaction(false, transaction);
  try {
    if (AAvant) AAvant();
    TFluxSerialisable flux;
    flux.WriteBuffer(AFlux.data(), static_cast<int32_t>(AFlux.size()));
    TObject* infos = nullptr;
    issue.Resultat = Service<IServiceImportTessarin>(AEcole)->Importer(&flux, issue.Reussi, infos);
    issue.Infos.reset(dynamic_cast<TVlmInfosFusionClient*>(infos));
    if (infos != nullptr && !issue.Infos) delete infos;
    if (!issue.Infos) throw Exception(u"Le service d'import n'a pas rendu les comptes de la fusion");
    issue.Differences = GenerateurCarnetDeNotes::DifferencesParIdent(AJumelle, AEcole);
    if (AApres) AApres(issue);
  } catch (...) {
    transaction->Annuler();
    throw;
  }
  transaction->Annuler();
  return issue;
}

// A result tree, a node a line below its parent, indented by its depth,
// marked "E" for an error and "-" otherwise (line breaks inside a message
// written \r\n).
void AjouterArbre(const IPtr<IResultat>& AResultat, int32_t AProfondeur, std::string& ATexte) {
  std::string message = VersUtf8(AResultat->GetMessage());
  for (size_t position = 0; (position = message.find("\r\n", position)) != std::string::npos; position += 4)
    message.replace(position, 2, "\\r\\n");
  ATexte +=
      std::string(static_cast<size_t>(AProfondeur) * 2, ' ') + (AResultat->EstErreur() ? "E " : "- ") + message + "\n";
  for (const IPtr<IResultat>& sousResultat : AResultat->GetResultats())
    AjouterArbre(sousResultat, AProfondeur + 1, ATexte);
}
std::string TexteArbreIndente(const IPtr<IResultat>& AResultat) {
  std::string texte;
  if (AResultat) AjouterArbre(AResultat, 0, texte);
  return texte;
}

// The text's lines but the first ASauter.
std::vector<std::string> Lignes(const std::string& ATexte, size_t ASauter) {
  std::vector<std::string> lignes = BaseScolaireVerifieeEssai::Lignes(ATexte);
  lignes.erase(lignes.begin(), lignes.begin() + static_cast<long>(std::min(ASauter, lignes.size())));
  return lignes;
}

std::string TexteInfos(const TVlmInfosFusionClient& AInfos) {
  std::set<std::string> lignes;
  for (const auto& [table, infos] : AInfos.GetListe())
    lignes.insert(VersUtf8(table) + " " + std::to_string(infos.NombreDansBaseTessarin) + " " +
                  std::to_string(infos.NombreArticlesCrees) + " " + std::to_string(infos.NombreArticlesModifies) + " " +
                  std::to_string(infos.NombreArticlesSupprimes));
  return Texte(lignes);
}

}  // namespace

namespace {

// ---- What the merged school holds

// The school assessment of that GUID, 0 when none.
uint32_t DevoirDeGUID(TBaseXiVlm& ABase, const TGUID& AGUID) {
  for (const uint32_t d : Numeros(ABase.XiDevoir()))
    if (Ligne<TypeDevoir>(ABase.XiDevoir(), d).IdentifiantGUID == AGUID) return d;
  return 0;
}

std::string Cle(TXiClientServeur_* ATable, uint32_t ANumero) {
  return VersUtf8(ATable->ClassName()) + " " + std::to_string(ATable->GetIdentDeNumero(ANumero));
}

// An assessment as the test compares it across the two bases: its
// service, each link's service and periods, each mark's pupil and value,
// by ident.
std::string TexteDevoir(TBaseXiVlm& ABase, uint32_t ADevoir) {
  if (ADevoir == 0) return "(aucun)";
  const TypeDevoir& devoir = Ligne<TypeDevoir>(ABase.XiDevoir(), ADevoir);
  const auto ident = [](TXiClientServeur_* ATable, uint32_t ANumero) {
    return ANumero == 0 ? std::string("0") : std::to_string(ATable->GetIdentDeNumero(ANumero));
  };
  std::string texte = "service " + ident(ABase.XiService(), devoir.NumeroService) + " date " +
                      std::to_string(static_cast<int64_t>(devoir.DateDevoir)) + " nature " +
                      VersUtf8(devoir.NatureDevoir);
  std::set<std::string> lignes;
  const TypeListeCardinal liens = ABase.XiRelationDevoirService()->NumerosRelationsDeDevoir(ADevoir);
  for (int32_t i = 0; i < liens.Count(); ++i) {
    const auto& lien = Ligne<TypeRelationDevoirService>(ABase.XiRelationDevoirService(), liens.Element(i));
    lignes.insert("lien service " + ident(ABase.XiService(), lien.NumeroService) + " périodes " +
                  ident(ABase.XiPeriodeNotation(), lien.NumeroPeriodeNotationPrincipale) + "/" +
                  ident(ABase.XiPeriodeNotation(), lien.NumeroPeriodeNotationSecondaire));
  }
  const TypeListeCardinal notes = ABase.XiNoteDEleve()->NumerosNotesDeDevoir(ADevoir);
  for (int32_t i = 0; i < notes.Count(); ++i) {
    const auto& note = Ligne<TypeNoteDEleve>(ABase.XiNoteDEleve(), notes.Element(i));
    lignes.insert("note élève " + ident(ABase.XiEleve(), note.NumeroEleve) + " " + std::to_string(note.Note));
  }
  for (const std::string& ligne : lignes) texte += "\n" + ligne;
  return texte;
}

// The rows of the assessment, its links and its marks, as the comparison
// by ident names them, followed by AQuoi.
void AjouterLignesDevoir(TBaseXiVlm& ABase, uint32_t ADevoir, const std::string& AQuoi,
                         std::set<std::string>& ALignes) {
  if (ADevoir == 0) return;
  ALignes.insert(Cle(ABase.XiDevoir(), ADevoir) + " " + AQuoi);
  const TypeListeCardinal liens = ABase.XiRelationDevoirService()->NumerosRelationsDeDevoir(ADevoir);
  for (int32_t i = 0; i < liens.Count(); ++i)
    ALignes.insert(Cle(ABase.XiRelationDevoirService(), liens.Element(i)) + " " + AQuoi);
  const TypeListeCardinal notes = ABase.XiNoteDEleve()->NumerosNotesDeDevoir(ADevoir);
  for (int32_t i = 0; i < notes.Count(); ++i) ALignes.insert(Cle(ABase.XiNoteDEleve(), notes.Element(i)) + " " + AQuoi);
}

// A service as the link tests name it: its kind, its subject's or
// sub-subject's label, its parent's ident.
std::string TexteService(TBaseXiVlm& ABase, uint32_t AService) {
  if (AService == 0) return "(aucun)";
  const TypeService& service = Ligne<TypeService>(ABase.XiService(), AService);
  const bool sous = service.GenreService == GS_SousMatiere;
  return std::string(sous ? "sous-service " : "service ") +
         VersUtf8(sous ? Ligne<TypeSousMatiere>(ABase.XiSousMatiere(), service.NumeroMatiere).Libelle
                       : Ligne<TypeMatiere>(ABase.XiMatiere(), service.NumeroMatiere).Libelle) +
         " père " + std::to_string(service.IdentServicePere);
}

// The service of the assessment's first link, 0 when it has none.
uint32_t ServiceDuPremierLien(TBaseXiVlm& ABase, uint32_t ADevoir) {
  const TypeListeCardinal liens = ABase.XiRelationDevoirService()->NumerosRelationsDeDevoir(ADevoir);
  return liens.Count() == 0
             ? 0
             : Ligne<TypeRelationDevoirService>(ABase.XiRelationDevoirService(), liens.Element(0)).NumeroService;
}

}  // namespace

// ---- The merge of the grade book into the changed school

// What the merge of the file's grade book gave, taken once for the tests
// below that look at it from their side.
struct ImportBoutEnBout::TFusion {
  TIssue Issue;
  std::set<std::string> Attendues;  // the changes the rules call for
  // Those of the rule that has a test of its own: the deleted service
  // (with what refers to it) gone.
  std::set<std::string> ServiceSupprime;
  std::string DevoirNouveauEcole;   // the grade book's new assessment, in the school after the merge
  std::string DevoirNouveauCarnet;  // ... as the grade book has it
  std::string DevoirModifieEcole;   // the changed assessment, likewise
  std::string DevoirModifieCarnet;
  std::string DevoirClotureAvant;  // the changed assessment of the closed period, before and after
  std::string DevoirClotureApres;
  std::string DevoirVerrouilleAvant;  // the locked one
  std::string DevoirVerrouilleApres;
  bool Verrouille = false;
  std::string Voeu;  // the new wish in the school: pupil, comment, origin
  std::string VoeuAttendu;
  std::string SousMatiere;   // the new sub-subject: subject, label
  std::string Rattachement;  // the service of the new assessment's link
  uint32_t ServiceNouveau = 0;  // the new assessment's service in the school (both reads)
  std::string SousMatiereLaissee;  // a sub-subject of the subject's label the merge left, if any
  std::string RattachementAttendu;
};

ImportBoutEnBout::TFusion& ImportBoutEnBout::Fusion() {
  if (FFusion) return *FFusion;
  auto fusion = std::make_unique<TFusion>();
  TBases& b = *FBases;
  TBaseXiVlm& ecole = Ecole();
  TBaseXiVlm& jumelle = Jumelle();
  const GenerateurCarnetDeNotes::TCarnetRelu relu(b.Flux, 8);
  TBaseXiVlm& livre = relu.Base();
  const TCompteRenduEditions& cr = b.CompteRendu;
  const TypeDevoir& nouveau =
      Ligne<TypeDevoir>(livre.XiDevoir(), livre.XiDevoir()->GetNumeroDIdent(cr.IdentNouveauDevoir));
  const uint32_t modifieCarnet = livre.XiDevoir()->GetNumeroDIdent(cr.IdentDevoirModifie);
  const TGUID guidModifie = Ligne<TypeDevoir>(livre.XiDevoir(), modifieCarnet).IdentifiantGUID;
  fusion->DevoirNouveauCarnet = TexteDevoir(livre, livre.XiDevoir()->GetNumeroDIdent(cr.IdentNouveauDevoir));
  fusion->DevoirModifieCarnet = TexteDevoir(livre, modifieCarnet);
  fusion->DevoirClotureAvant = TexteDevoir(jumelle, b.Changements.DevoirCloture);
  fusion->DevoirVerrouilleAvant = TexteDevoir(jumelle, b.Changements.DevoirVerrouille);
  {
    const auto& voeu = Ligne<TypeOrientationEleve>(livre.XiOrientationEleve(),
                                                   livre.XiOrientationEleve()->GetNumeroDIdent(cr.IdentVoeu));
    fusion->VoeuAttendu = "élève " + std::to_string(livre.XiEleve()->GetIdentDeNumero(voeu.NumeroEleve)) + " " +
                          VersUtf8(voeu.Commentaire) + " origine " + std::to_string(static_cast<int>(OSO_Viramel));
  }
  std::set<std::string>& attendues = fusion->Attendues;
  attendues = b.Avant;
  // The changed assessment is replaced: the school's goes with its links
  // and marks, the grade book's comes in its place.
  AjouterLignesDevoir(jumelle, DevoirDeGUID(jumelle, guidModifie), "absent", attendues);
  // The teacher's deletions, cascades whole, of what the school holds:
  // his appreciation, his service with what refers to it.
  const std::string appreciationSupprimee = "TXiAppreciation " + std::to_string(cr.IdentAppreciationSupprimee);
  for (const std::string& supprime : cr.Supprimes) {
    std::istringstream lecture(supprime);
    std::string table;
    uint32_t ident = 0;
    lecture >> table >> ident;
    if (CarnetDeNotesEssai::Table(jumelle, DepuisUtf8(table))->GetNumeroDIdent(ident) == 0) continue;
    (supprime == appreciationSupprimee ? attendues : fusion->ServiceSupprime).insert(supprime + " absent");
  }
  fusion->Issue = ImporterPuisAnnuler(ecole, jumelle, b.Flux, {}, [&](const TIssue&) {
    // The rows the merge created, by what the grade book gave them.
    const uint32_t nouveauEcole = DevoirDeGUID(ecole, nouveau.IdentifiantGUID);
    const uint32_t modifieEcole = DevoirDeGUID(ecole, guidModifie);
    AjouterLignesDevoir(ecole, nouveauEcole, "ajouté", attendues);
    AjouterLignesDevoir(ecole, modifieEcole, "ajouté", attendues);
    fusion->DevoirNouveauEcole = TexteDevoir(ecole, nouveauEcole);
    fusion->DevoirModifieEcole = TexteDevoir(ecole, modifieEcole);
    fusion->DevoirClotureApres = TexteDevoir(ecole, b.Changements.DevoirCloture);
    fusion->DevoirVerrouilleApres = TexteDevoir(ecole, b.Changements.DevoirVerrouille);
    fusion->Verrouille = ecole.XiDevoir()->ArticleExiste(b.Changements.DevoirVerrouille) &&
                         Ligne<TypeDevoir>(ecole.XiDevoir(), b.Changements.DevoirVerrouille).Verrouille;
    for (const uint32_t o : Numeros(ecole.XiOrientationEleve())) {
      const auto& voeu = Ligne<TypeOrientationEleve>(ecole.XiOrientationEleve(), o);
      if (voeu.Commentaire != OptionsCarnet().Editions.CommentaireVoeu) continue;
      attendues.insert(Cle(ecole.XiOrientationEleve(), o) + " ajouté");
      fusion->Voeu = "élève " + std::to_string(ecole.XiEleve()->GetIdentDeNumero(voeu.NumeroEleve)) + " " +
                     VersUtf8(voeu.Commentaire) + " origine " + std::to_string(static_cast<int>(voeu.OrigineSaisie));
    }
    for (const uint32_t m : Numeros(ecole.XiSousMatiere())) {
      const auto& sousMatiere = Ligne<TypeSousMatiere>(ecole.XiSousMatiere(), m);
      if (sousMatiere.Libelle != OptionsCarnet().Editions.NouvelleSousMatiere) continue;
      attendues.insert(Cle(ecole.XiSousMatiere(), m) + " ajouté");
      fusion->SousMatiere = VersUtf8(Ligne<TypeMatiere>(ecole.XiMatiere(), sousMatiere.NumeroMatiereMere).Libelle) +
                            " " + VersUtf8(sousMatiere.Libelle);
    }
    // The new assessment's service has sub-services, none of the
    // subject's label, and open assessments: the service makes no
    // sub-service without moving them, the link stays on the service and
    // the sub-subject of the subject's label, made for it, goes again:
    // none is left unused.
    const uint32_t service =
        ecole.XiService()->GetNumeroDIdent(livre.XiService()->GetIdentDeNumero(nouveau.NumeroService));
    const TypeService& sujet = Ligne<TypeService>(ecole.XiService(), service);
    const TypeMatiere& matiere = Ligne<TypeMatiere>(ecole.XiMatiere(), sujet.NumeroMatiere);
    for (const uint32_t m : Numeros(ecole.XiSousMatiere())) {
      const auto& sousMatiere = Ligne<TypeSousMatiere>(ecole.XiSousMatiere(), m);
      if (sousMatiere.NumeroMatiereMere == sujet.NumeroMatiere && sousMatiere.Libelle == matiere.Libelle &&
          jumelle.XiSousMatiere()->GetNumeroDIdent(sousMatiere.Ident) == 0)
        fusion->SousMatiereLaissee = Cle(ecole.XiSousMatiere(), m);
    }
    fusion->Rattachement = TexteService(ecole, ServiceDuPremierLien(ecole, nouveauEcole));
    fusion->RattachementAttendu = TexteService(ecole, service);
    fusion->ServiceNouveau = service;
  });
  FFusion = std::move(fusion);
  return *FFusion;
}

void ImportBoutEnBout::TearDownTestSuite() {
  FFusion.reset();
  delete FBases;
  FBases = nullptr;
}

// The merged school against its twin, table by table: the replaced
// assessment, the new one, the teacher's deletions, the new sub-subject and
// wish; nothing of what the school closed, locked or withdrew, nothing of
// the level renamed by accents only, nothing rewritten as it was.
TEST_F(ImportBoutEnBout, ChangementsAttendusTableParTable) {
  const TFusion& f = Fusion();
  std::set<std::string> manquantes, enTrop;
  std::set_difference(f.Attendues.begin(), f.Attendues.end(), f.Issue.Differences.begin(), f.Issue.Differences.end(),
                      std::inserter(manquantes, manquantes.end()));
  for (const std::string& ligne : f.Issue.Differences)
    if (f.Attendues.count(ligne) == 0 && f.ServiceSupprime.count(ligne) == 0) enTrop.insert(ligne);
  EXPECT_TRUE(manquantes.empty()) << "attendues, absentes de la base fusionnée :\n" << Resume(manquantes);
  EXPECT_TRUE(enTrop.empty()) << "inattendues :\n" << Resume(enTrop);
}

// The rows the merge created hold what the grade book gave them.
TEST_F(ImportBoutEnBout, LignesCreeesCommeLeCarnet) {
  const TFusion& f = Fusion();
  EXPECT_EQ(f.DevoirModifieEcole, f.DevoirModifieCarnet);
  // But for the link's service (below).
  EXPECT_EQ(Lignes(f.DevoirNouveauEcole, 1), Lignes(f.DevoirNouveauCarnet, 1));
  EXPECT_EQ(f.Voeu, f.VoeuAttendu);
  EXPECT_EQ(f.SousMatiere, "Français " + VersUtf8(OptionsCarnet().Editions.NouvelleSousMatiere));
  // What the school closed or locked stays as it was.
  EXPECT_EQ(f.DevoirClotureApres, f.DevoirClotureAvant);
  EXPECT_EQ(f.DevoirVerrouilleApres, f.DevoirVerrouilleAvant);
  EXPECT_TRUE(f.Verrouille);
}

// The teacher deleted a service in his grade book: the school's goes, with
// what the school's service deletes with it (the grade book's cascade:
// assessments, marks, links, appreciations, period links).
TEST_F(ImportBoutEnBout, ServiceSupprimeDansLeCarnet) {
  const TFusion& f = Fusion();
  ASSERT_FALSE(f.ServiceSupprime.empty());
  std::set<std::string> manquantes;
  std::set_difference(f.ServiceSupprime.begin(), f.ServiceSupprime.end(), f.Issue.Differences.begin(),
                      f.Issue.Differences.end(), std::inserter(manquantes, manquantes.end()));
  EXPECT_TRUE(manquantes.empty()) << "encore dans la base fusionnée :\n" << Resume(manquantes);
}

// A new link of a subject service with sub-services goes to the
// sub-service of the subject's own label. The service makes none while the
// subject service holds open assessments: the link then stays on the
// subject service when that sub-service does not exist (the file's grade
// book: the sub-subject made for it goes again, and the result says the
// link stays on the service), and goes to it when it does, as in real
// grade books, where it took the assessments when the first sub-services
// were made.
TEST_F(ImportBoutEnBout, NouveauLienSansSousServiceDeLaMatiereResteSurLeService) {
  const TFusion& f = Fusion();
  EXPECT_EQ(f.SousMatiereLaissee, "");
  ASSERT_NE(f.ServiceNouveau, 0U);
  EXPECT_GT(Jumelle().XiService()->NumerosSousServices(f.ServiceNouveau).Count(), 0);
  EXPECT_GT(Jumelle().XiDevoir()->NumerosDevoirsDeService(f.ServiceNouveau).Count(), 0);
  EXPECT_EQ(f.Rattachement, f.RattachementAttendu);
}

TEST_F(ImportBoutEnBout, NouveauLienSurLeSousServiceExistantDeLaMatiere) {
  TBaseXiVlm& ecole = Ecole();
  const GenerateurCarnetDeNotes::TCarnetRelu relu(FBases->Flux, 8);
  TBaseXiVlm& livre = relu.Base();
  const TypeDevoir nouveau =
      Ligne<TypeDevoir>(livre.XiDevoir(), livre.XiDevoir()->GetNumeroDIdent(FBases->CompteRendu.IdentNouveauDevoir));
  const uint32_t service =
      ecole.XiService()->GetNumeroDIdent(livre.XiService()->GetIdentDeNumero(nouveau.NumeroService));
  ASSERT_NE(service, 0U);
  uint32_t sousService = 0;
  std::string attendu, obtenu;
  ImporterPuisAnnuler(
      ecole, Jumelle(), FBases->Flux,
      [&] {
        // The sub-service of the subject's label, beside the subject
        // service that keeps its open assessments.
        TypeService sous = Ligne<TypeService>(ecole.XiService(), service);
        ASSERT_GT(ecole.XiService()->NumerosSousServices(service).Count(), 0);
        uint32_t sousMatiere = 0;
        Service<IServiceSousMatiere>(ecole)->Creer(
            sous.NumeroMatiere, Ligne<TypeMatiere>(ecole.XiMatiere(), sous.NumeroMatiere).Libelle, sousMatiere);
        sous.GenreService = GS_SousMatiere;
        sous.IdentServicePere = sous.Ident;
        sous.Ident = 0;
        sous.IdentServiceRattachement = 0;
        sous.NumeroMatiere = sousMatiere;
        sous.EstEnCoEnseignement = false;
        Service<IServiceService>(ecole)->Creer(sous, {}, sousService);
        attendu = TexteService(ecole, sousService);
      },
      [&](const TIssue&) {
        obtenu = TexteService(ecole, ServiceDuPremierLien(ecole, DevoirDeGUID(ecole, nouveau.IdentifiantGUID)));
      });
  ASSERT_NE(sousService, 0U);
  EXPECT_EQ(obtenu, attendu);
}

// The counts follow the changes: per table, as many creations and
// deletions as the comparison shows rows added and gone; modifications
// only in a table where a row was created or changed (a row rewritten as
// it was is no modification); every table of the grade book with rows
// holds its number of rows.
TEST_F(ImportBoutEnBout, ComptesParTable) {
  const TFusion& f = Fusion();
  ASSERT_TRUE(f.Issue.Infos);
  struct TCompte {
    int32_t Crees = 0, Supprimes = 0, Changes = 0;
  };
  std::map<std::string, TCompte> parTable;
  for (const std::string& ligne : f.Issue.Differences) {
    if (FBases->Avant.count(ligne) != 0) continue;
    std::istringstream lecture(ligne);
    std::string table, ident, quoi;
    lecture >> table >> ident >> quoi;
    TCompte& compte = parTable[table];
    if (quoi == "ajouté")
      ++compte.Crees;
    else if (quoi == "absent")
      ++compte.Supprimes;
    else
      ++compte.Changes;
  }
  const GenerateurCarnetDeNotes::TCarnetRelu relu(FBases->Flux, 8);
  for (int32_t rang = 0; rang < relu.Base().NbTables(); ++rang) {
    TXiClientServeur_* table = relu.Base().GetTableParRang(rang);
    TypeInfosFusionClient infos;
    f.Issue.Infos->GetInfos(table->ClassName(), infos);
    EXPECT_EQ(infos.NombreDansBaseTessarin, static_cast<int32_t>(table->NbArticles())) << VersUtf8(table->ClassName());
  }
  for (const auto& [classe, infos] : f.Issue.Infos->GetListe()) {
    const std::string table = VersUtf8(classe);
    const TCompte compte = parTable[table];
    EXPECT_EQ(infos.NombreArticlesCrees, compte.Crees) << table;
    EXPECT_EQ(infos.NombreArticlesSupprimes, compte.Supprimes) << table;
    if (compte.Crees == 0 && compte.Changes == 0)
      EXPECT_EQ(infos.NombreArticlesModifies, 0) << table;
    else
      EXPECT_GE(infos.NombreArticlesModifies, compte.Changes) << table;
  }
}

// The result tree, AReussi and the counts, as the reference text beside
// this file holds them (each node after its parent; then the counts of
// each table: in the grade book, created, modified, deleted).
TEST_F(ImportBoutEnBout, ArbreEtComptesDeReference) {
  const TFusion& f = Fusion();
  const std::string obtenu = std::string("AReussi ") + (f.Issue.Reussi ? "True" : "False") + "\n" +
                             TexteArbreIndente(f.Issue.Resultat) + "--\n" + TexteInfos(*f.Issue.Infos);
  // Found through the source folder that ctest names, wherever the test
  // runs from.
  const char* sources = std::getenv("MK_SOURCE_DIR");
  ASSERT_NE(sources, nullptr) << "MK_SOURCE_DIR (the source folder) is not set";
  const std::filesystem::path reference =
      std::filesystem::path(sources) / "verification" / "import" / "tests" / "attendu" / "ImportBoutEnBout.txt";
  std::ifstream lecture(reference, std::ios::binary);
  ASSERT_TRUE(lecture) << "reference not found: " << reference.string();
  std::ostringstream attendu;
  attendu << lecture.rdbuf();
  // What was obtained is left beside the temporary files, to be read
  // (and, once checked by hand, to replace the reference).
  const std::filesystem::path obtenuDans = std::filesystem::temp_directory_path() / "ImportBoutEnBout.obtenu.txt";
  if (obtenu != attendu.str()) std::ofstream(obtenuDans, std::ios::binary) << obtenu;
  EXPECT_EQ(obtenu, attendu.str()) << "obtenu : " << obtenuDans.string();
  EXPECT_TRUE(f.Issue.Reussi);
}

// ---- The rules, each as a case through the whole import

namespace {

// A grade book made from the school as it stands (the file's changed
// school), for one case's edits.
struct TCarnetCas {
  TBaseXiVlm& Ecole;
  TCarnetDeNotes Carnet;
  uint32_t Proprietaire;
  TCarnetCas(TBaseXiVlm& AEcole, const TOptionsCarnet& AOptions)
      : Ecole(AEcole), Carnet(AEcole, AOptions), Proprietaire(Carnet.ProfesseurEcole()) {}
  TBaseXiVlm& Livre() const { return Carnet.Base(); }
  // The school's number of a grade-book row, and the other way round.
  static uint32_t Vers(TXiClientServeur_* ADans, TXiClientServeur_* ADe, uint32_t ANumero) {
    return ANumero == 0 ? 0 : ADans->GetNumeroDIdent(ADe->GetIdentDeNumero(ANumero));
  }
  uint32_t NouveauDevoir() const {
    return Livre().XiDevoir()->GetNumeroDIdent(Carnet.CompteRendu().IdentNouveauDevoir);
  }
  // The new assessment's grade-book link, service and class.
  const TypeRelationDevoirService& LienNouveau() const {
    return Ligne<TypeRelationDevoirService>(
        Livre().XiRelationDevoirService(),
        Livre().XiRelationDevoirService()->NumerosRelationsDeDevoir(NouveauDevoir()).Element(0));
  }
  const TypeService& ServiceNouveau() const {
    return Ligne<TypeService>(Livre().XiService(), LienNouveau().NumeroService);
  }
  // The grade-book marks of the new assessment, in number order.
  std::vector<uint32_t> NotesNouveau() const {
    std::vector<uint32_t> notes;
    const TypeListeCardinal liste = Livre().XiNoteDEleve()->NumerosNotesDeDevoir(NouveauDevoir());
    for (int32_t i = 0; i < liste.Count(); ++i) notes.push_back(liste.Element(i));
    std::sort(notes.begin(), notes.end());
    return notes;
  }
  std::vector<uint8_t> Flux() const { return Carnet.Flux(); }
};

TOptionsCarnet OptionsCas() {
  TOptionsCarnet options;
  options.Graine = 11;
  options.NumeroBase = 7;
  options.Editions.DateNouveauDevoir = EncodeDate(2025, 11, 13);
  return options;
}

// The school's mark of the grade book's new assessment for that school
// pupil: its value, -1 when none.
int32_t NoteEcole(TBaseXiVlm& AEcole, const TCarnetCas& ACas, uint32_t AEleveEcole) {
  const TypeDevoir& nouveau = Ligne<TypeDevoir>(ACas.Livre().XiDevoir(), ACas.NouveauDevoir());
  const uint32_t devoir = DevoirDeGUID(AEcole, nouveau.IdentifiantGUID);
  if (devoir == 0) return -2;
  const TypeListeCardinal notes = AEcole.XiNoteDEleve()->NumerosNotesDeDevoir(devoir);
  for (int32_t i = 0; i < notes.Count(); ++i) {
    const auto& note = Ligne<TypeNoteDEleve>(AEcole.XiNoteDEleve(), notes.Element(i));
    if (note.NumeroEleve == AEleveEcole) return note.Note;
  }
  return -1;
}

// A grade-book pupil of its own (a new ident) made from the one of that
// mark, renamed by AChangement, who takes the mark over.
uint32_t RemplacerEleveDeLaNote(TCarnetCas& ACas, uint32_t ANote, const std::function<void(TypeEleve&)>& AChangement) {
  TBaseXiVlm& livre = ACas.Livre();
  TypeNoteDEleve note = Ligne<TypeNoteDEleve>(livre.XiNoteDEleve(), ANote);
  TypeEleve eleve = Ligne<TypeEleve>(livre.XiEleve(), note.NumeroEleve);
  AChangement(eleve);
  const uint32_t autre = CarnetDeNotesEssai::Ajouter(*livre.XiEleve(), &eleve);
  CarnetDeNotesEssai::Changer<TypeNoteDEleve>(*livre.XiNoteDEleve(), ANote,
                                              [&](TypeNoteDEleve& A) { A.NumeroEleve = autre; });
  return TCarnetCas::Vers(ACas.Ecole.XiEleve(), livre.XiEleve(), note.NumeroEleve);
}

// The same letters with other accents: the first e, a or c gets one, or
// the first accented one loses it.
Chaine AutresAccents(Chaine ATexte) {
  const std::pair<char16_t, char16_t> paires[] = {{u'e', u'é'}, {u'a', u'à'}, {u'c', u'ç'}, {u'E', u'É'}};
  for (char16_t& lettre : ATexte)
    for (const auto& [sans, avec] : paires) {
      if (lettre == avec) {
        lettre = sans;
        return ATexte;
      }
      if (lettre == sans) {
        lettre = avec;
        return ATexte;
      }
    }
  throw Exception(u"Aucune lettre à accentuer dans " + ATexte);
}

std::string TexteResultats(const IPtr<IResultat>& AResultat) {
  return AResultat ? TexteArbre(AResultat) : std::string();
}

}  // namespace

// The rules that need no setting of their own, each with its edit of one
// grade book and its check of the school it was merged into: how a pupil
// is recognised, a teacher that is not the owner, an owned sub-service, a
// bonus above the scale, marks of an unflagged assessment, evolutions, a
// sub-subject the school still uses.
TEST_F(ImportBoutEnBout, ReglesParCas) {
  TBaseXiVlm& ecole = Ecole();
  TCarnetCas cas(ecole, OptionsCas());
  TBaseXiVlm& livre = cas.Livre();
  const std::vector<uint32_t> notes = cas.NotesNouveau();
  ASSERT_GE(notes.size(), 8u);
  const TypeService serviceNouveau = cas.ServiceNouveau();
  const uint32_t periodeNouveau = cas.LienNouveau().NumeroPeriodeNotationPrincipale;
  const uint32_t servicesAvant = ecole.XiService()->NbArticles();
  struct TCas {
    const char* Nom;
    std::function<void()> Carnet;  // the grade book's edit
    std::function<void()> Ecole;   // the school's, in the merge's transaction
    std::function<void(const TIssue&)> Verifier;
  };
  uint32_t eleveAccents = 0, eleveNational = 0, eleveInconnu = 0;
  uint32_t sousService = 0, sousServiceEcole = 0;
  uint32_t eleveBonus = 0;
  uint32_t noteSansDrapeau = 0, noteSansDrapeauEcole = 0;
  uint32_t sousMatiere = 0;
  std::vector<std::pair<uint32_t, TypeEvolution>> evolutions;
  const std::vector<TCas> regles = {
      {"un élève reconnu à ses accents près, de même naissance",
       [&] {
         eleveAccents = RemplacerEleveDeLaNote(cas, notes[0], [](TypeEleve& A) {
           A.Nom = AnsiLowerCase(A.Nom);
           A.Prenom = AutresAccents(A.Prenom);
         });
       },
       {},
       [&](const TIssue&) {
         EXPECT_EQ(NoteEcole(ecole, cas, eleveAccents), Ligne<TypeNoteDEleve>(livre.XiNoteDEleve(), notes[0]).Note);
       }},
      {"un élève reconnu à son numéro national",
       [&] {
         eleveNational = RemplacerEleveDeLaNote(cas, notes[1], [](TypeEleve& A) {
           A.Nom = u"RENOMMÉ";
           A.NumeroNational = u"nn-essai-2";
         });
       },
       [&] { Service<IServiceEleve>(ecole)->ModifierNumeroNational(eleveNational, u"NN-ESSAI-2"); },
       [&](const TIssue&) {
         EXPECT_EQ(NoteEcole(ecole, cas, eleveNational), Ligne<TypeNoteDEleve>(livre.XiNoteDEleve(), notes[1]).Note);
       }},
      {"un élève d'autre nom et d'autre naissance, inconnu",
       [&] {
         eleveInconnu = RemplacerEleveDeLaNote(cas, notes[2], [](TypeEleve& A) {
           A.Nom = u"INCONNU";
           A.InfoNaissance.Date += 400;
         });
       },
       {},
       [&](const TIssue& AIssue) {
         EXPECT_EQ(NoteEcole(ecole, cas, eleveInconnu), -1);
         // Never created either.
         for (const std::string& ligne : AIssue.Differences)
           EXPECT_FALSE(ligne.rfind("TXiEleve", 0) == 0 && ligne.find("ajouté") != std::string::npos) << ligne;
       }},
      {"un professeur absent qui n'est pas le propriétaire, ni créé ni ses services",
       [&] {
         TypeProfesseur professeur = Ligne<TypeProfesseur>(livre.XiProfesseur(), cas.Carnet.ProfesseurCarnet());
         professeur.Nom = u"ABSENT";
         professeur.Prenom = u"Collègue";
         const uint32_t autre = CarnetDeNotesEssai::Ajouter(*livre.XiProfesseur(), &professeur);
         TypeService service = serviceNouveau;
         service.NumeroProfesseur = autre;
         service.IdentServicePere = 0;
         CarnetDeNotesEssai::Ajouter(*livre.XiService(), &service);
       },
       {},
       [&](const TIssue& AIssue) {
         for (const std::string& ligne : AIssue.Differences) {
           EXPECT_EQ(ligne.find("TXiProfesseur"), std::string::npos) << ligne;
           EXPECT_FALSE(ligne.rfind("TXiService", 0) == 0 && ligne.find("ajouté") != std::string::npos) << ligne;
         }
       }},
      {"un sous-service du propriétaire prend les réglages du carnet et garde son identité",
       [&] {
         for (const uint32_t s : Numeros(livre.XiService())) {
           const TypeService& service = Ligne<TypeService>(livre.XiService(), s);
           if (service.GenreService == GS_SousMatiere && service.NumeroProfesseur == cas.Carnet.ProfesseurCarnet()) {
             sousService = s;
             break;
           }
         }
         ASSERT_NE(sousService, 0u);
         sousServiceEcole = TCarnetCas::Vers(ecole.XiService(), livre.XiService(), sousService);
         CarnetDeNotesEssai::Changer<TypeService>(*livre.XiService(), sousService, [](TypeService& A) {
           A.OrdreDansReleve += 7;
           A.Facultatif = !A.Facultatif;
           A.IdentServiceRattachement = 0;
         });
       },
       {},
       [&](const TIssue& AIssue) {
         const std::string cle = Cle(ecole.XiService(), sousServiceEcole) + " ";
         std::set<std::string> champs;
         for (const std::string& ligne : AIssue.Differences)
           if (ligne.rfind(cle, 0) == 0) champs.insert(ligne.substr(cle.size()));
         EXPECT_EQ(Texte(champs), "Facultatif\nOrdreDansReleve\n");
       }},
      {"un bonus au-dessus du barème par défaut, ramené au barème",
       [&] {
         const uint32_t lien =
             livre.XiRelationPeriodeNotationService()->NumeroRelation(periodeNouveau, cas.LienNouveau().NumeroService);
         ASSERT_NE(lien, 0u);
         const uint32_t eleve = Ligne<TypeNoteDEleve>(livre.XiNoteDEleve(), notes[3]).NumeroEleve;
         eleveBonus = TCarnetCas::Vers(ecole.XiEleve(), livre.XiEleve(), eleve);
         CarnetDeNotesEssai::AjouterDepuisDefauts<TypeRelationEleveService>(
             *livre.XiRelationEleveService(), [&](TypeRelationEleveService& A) {
               A.NumeroEleve = eleve;
               A.NumeroRelationPeriodeNotationService = lien;
               A.Bonus = Type_Note::ConstruireNote(25, 0);
             });
       },
       {},
       [&](const TIssue&) {
         TypeNote bonus = 0;
         int32_t nombre = 0;
         for (const uint32_t r : Numeros(ecole.XiRelationEleveService())) {
           const auto& relation = Ligne<TypeRelationEleveService>(ecole.XiRelationEleveService(), r);
           if (relation.NumeroEleve != eleveBonus) continue;
           ++nombre;
           bonus = relation.Bonus;
         }
         EXPECT_EQ(nombre, 1);
         EXPECT_EQ(bonus, cNoteBaremeParDefaut);
       }},
      {"les notes changées d'un devoir sans drapeau laissent celles de l'école",
       [&] {
         for (const uint32_t d : Numeros(livre.XiDevoir())) {
           const TypeDevoir& devoir = Ligne<TypeDevoir>(livre.XiDevoir(), d);
           if (devoir.ModificationClient || d == cas.NouveauDevoir()) continue;
           const TypeListeCardinal liste = livre.XiNoteDEleve()->NumerosNotesDeDevoir(d);
           if (liste.Count() == 0) continue;
           noteSansDrapeau = liste.Element(0);
           break;
         }
         ASSERT_NE(noteSansDrapeau, 0u);
         noteSansDrapeauEcole = TCarnetCas::Vers(ecole.XiNoteDEleve(), livre.XiNoteDEleve(), noteSansDrapeau);
         CarnetDeNotesEssai::Changer<TypeNoteDEleve>(*livre.XiNoteDEleve(), noteSansDrapeau, [](TypeNoteDEleve& A) {
           A.Note = A.Note == Type_Note::ConstruireNote(5, 0) ? Type_Note::ConstruireNote(6, 0)
                                                              : Type_Note::ConstruireNote(5, 0);
         });
       },
       {},
       [&](const TIssue& AIssue) {
         const std::string cle = Cle(ecole.XiNoteDEleve(), noteSansDrapeauEcole);
         for (const std::string& ligne : AIssue.Differences) EXPECT_NE(ligne.rfind(cle + " ", 0), 0u) << ligne;
       }},
      // Created through the service as "+", "=" and "-", which it keeps
      // as the evolution of the row.
      {"des appréciations d'évolution créées « + », « = » et « - »",
       [&] {
         const TypeEvolution genres[] = {TypeEvolution::Hausse, TypeEvolution::sTable, TypeEvolution::Baisse};
         for (size_t i = 0; i < 3; ++i) {
           const uint32_t eleve = Ligne<TypeNoteDEleve>(livre.XiNoteDEleve(), notes[4 + i]).NumeroEleve;
           CarnetDeNotesEssai::AjouterDepuisDefauts<TypeAppreciation>(
               *livre.XiAppreciation(), [&](TypeAppreciation& A) {
                 A.NumeroEleve = eleve;
                 A.NumeroClasse = serviceNouveau.NumeroClasse;
                 A.NumeroService = cas.LienNouveau().NumeroService;
                 A.NumeroPeriodeNotation = periodeNouveau;
                 A.Rang = 8;
                 A.Evolution = genres[i];
               });
           evolutions.push_back({TCarnetCas::Vers(ecole.XiEleve(), livre.XiEleve(), eleve), genres[i]});
         }
       },
       {},
       [&](const TIssue&) {
         const uint32_t classe = TCarnetCas::Vers(ecole.XiClasse(), livre.XiClasse(), serviceNouveau.NumeroClasse);
         const uint32_t service =
             TCarnetCas::Vers(ecole.XiService(), livre.XiService(), cas.LienNouveau().NumeroService);
         const uint32_t periode =
             TCarnetCas::Vers(ecole.XiPeriodeNotation(), livre.XiPeriodeNotation(), periodeNouveau);
         for (const auto& [eleve, evolution] : evolutions) {
           const uint32_t numero = ecole.XiAppreciation()->NumeroAppreciation(eleve, classe, service, periode, 8);
           ASSERT_NE(numero, 0u) << static_cast<int>(evolution);
           const TypeAppreciation& creee = Ligne<TypeAppreciation>(ecole.XiAppreciation(), numero);
           EXPECT_EQ(creee.Evolution, evolution);
           EXPECT_EQ(creee.Intitule, Chaine());
         }
       }},
      {"une sous-matière encore utilisée par l'école, gardée",
       [&] {
         sousMatiere = Ligne<TypeService>(livre.XiService(), sousService).NumeroMatiere;
         livre.ParametresTessarin()->GetArticlesSupprimes()->AjouterArticleSupprime(livre.XiSousMatiere(), sousMatiere);
       },
       {},
       [&](const TIssue& AIssue) {
         EXPECT_NE(TexteResultats(AIssue.Resultat).find("TSousMatiere.SuppressionArticleImpossible () = TRUE"),
                   std::string::npos)
             << TexteResultats(AIssue.Resultat);
         const std::string cle = Cle(livre.XiSousMatiere(), sousMatiere) + " absent";
         EXPECT_EQ(AIssue.Differences.count(cle), 0u) << cle;
       }},
  };
  for (const TCas& c : regles) {
    SCOPED_TRACE(c.Nom);
    c.Carnet();
  }
  const TIssue issue = ImporterPuisAnnuler(
      ecole, Jumelle(), cas.Flux(),
      [&] {
        for (const TCas& c : regles)
          if (c.Ecole) c.Ecole();
      },
      [&](const TIssue& AIssue) {
        EXPECT_TRUE(AIssue.Reussi) << TexteResultats(AIssue.Resultat);
        for (const TCas& c : regles) {
          SCOPED_TRACE(c.Nom);
          c.Verifier(AIssue);
        }
      });
  EXPECT_EQ(ecole.XiService()->NbArticles(), servicesAvant);
}

// A general appreciation (no service) is neither imported nor deleted
// while the owner lacks the grade book's permission of general
// appreciations (the school's changes withdrew it on the web too), and is
// once the school grants it.
TEST_F(ImportBoutEnBout, AppreciationGeneraleSelonLaPermissionDuCarnet) {
  TBaseXiVlm& ecole = Ecole();
  TCarnetCas cas(ecole, OptionsCas());
  TBaseXiVlm& livre = cas.Livre();
  // Two general appreciations of pupils of the owner's own class: the
  // first reworded, the second deleted in the grade book (which holds no
  // general appreciation: each is written there over the school's).
  std::vector<uint32_t> generales;
  for (const uint32_t a : Numeros(ecole.XiAppreciation())) {
    const TypeAppreciation& appreciation = Ligne<TypeAppreciation>(ecole.XiAppreciation(), a);
    if (appreciation.NumeroService == 0 && appreciation.NumeroEleve != 0 &&
        Ligne<TypeClasse>(ecole.XiClasse(), appreciation.NumeroClasse).NumeroProfPrincipal == cas.Proprietaire &&
        TCarnetCas::Vers(livre.XiEleve(), ecole.XiEleve(), appreciation.NumeroEleve) != 0 &&
        TCarnetCas::Vers(livre.XiPeriodeNotation(), ecole.XiPeriodeNotation(), appreciation.NumeroPeriodeNotation) != 0)
      generales.push_back(a);
  }
  ASSERT_GE(generales.size(), 2u);
  const Chaine texte = u"Appréciation générale réécrite dans le carnet.";
  const auto ecrire = [&](uint32_t AEcole, const Chaine& AIntitule) {
    const TypeAppreciation& appreciation = Ligne<TypeAppreciation>(ecole.XiAppreciation(), AEcole);
    return CarnetDeNotesEssai::AjouterDepuisDefauts<TypeAppreciation>(
        *livre.XiAppreciation(), [&](TypeAppreciation& A) {
          A.NumeroEleve = TCarnetCas::Vers(livre.XiEleve(), ecole.XiEleve(), appreciation.NumeroEleve);
          A.NumeroClasse = TCarnetCas::Vers(livre.XiClasse(), ecole.XiClasse(), appreciation.NumeroClasse);
          A.NumeroPeriodeNotation = TCarnetCas::Vers(livre.XiPeriodeNotation(), ecole.XiPeriodeNotation(),
                                                     appreciation.NumeroPeriodeNotation);
          A.Rang = appreciation.Rang;
          A.Intitule = AIntitule;
        });
  };
  const Chaine avant = Ligne<TypeAppreciation>(ecole.XiAppreciation(), generales[0]).Intitule;
  ecrire(generales[0], texte);
  const uint32_t supprimee =
      ecrire(generales[1], Ligne<TypeAppreciation>(ecole.XiAppreciation(), generales[1]).Intitule);
  livre.ParametresTessarin()->GetArticlesSupprimes()->AjouterArticleSupprime(livre.XiAppreciation(), supprimee);
  CarnetDeNotesEssai::Retirer(*livre.XiAppreciation(), supprimee);
  const std::vector<uint8_t> flux = cas.Flux();
  const uint32_t profil = FBases->Changements.Profil;
  struct TCas {
    const char* Nom;
    bool Permission;
    Chaine Intitule;
    bool Supprimee;
  };
  for (const TCas& c : {TCas{"sans la permission du carnet", false, avant, false},
                        TCas{"avec la permission du carnet", true, texte, true}}) {
    SCOPED_TRACE(c.Nom);
    ImporterPuisAnnuler(
        ecole, Jumelle(), flux,
        [&] {
          if (!c.Permission) return;
          TypeAutorisationProfesseur autorisation =
              Ligne<TypeAutorisationProfesseur>(ecole.XiAutorisationProfesseur(), profil);
          autorisation.AutTessarin.AutProfPrincipal.SaisieAppGenerale = true;
          Service<IServiceAutorisationProfesseur>(ecole)->ModifierSurModele(profil, autorisation);
        },
        [&](const TIssue& AIssue) {
          EXPECT_TRUE(AIssue.Reussi) << TexteResultats(AIssue.Resultat);
          ASSERT_TRUE(ecole.XiAppreciation()->ArticleExiste(generales[0]));
          EXPECT_EQ(VersUtf8(Ligne<TypeAppreciation>(ecole.XiAppreciation(), generales[0]).Intitule),
                    VersUtf8(c.Intitule));
          EXPECT_EQ(!ecole.XiAppreciation()->ArticleExiste(generales[1]), c.Supprimee);
        });
  }
}

// A new link whose principal period the school closed and whose secondary
// one is open is made with the secondary period as its principal one and
// none as secondary; the assessment's marks come with it.
TEST_F(ImportBoutEnBout, LienSurPeriodePrincipaleClotureeEtSecondaireOuverte) {
  TBaseXiVlm& ecole = Ecole();
  TCarnetCas cas(ecole, OptionsCas());
  TBaseXiVlm& livre = cas.Livre();
  const TypeRelationDevoirService lien = cas.LienNouveau();
  const uint32_t classe = TCarnetCas::Vers(ecole.XiClasse(), livre.XiClasse(), cas.ServiceNouveau().NumeroClasse);
  const uint32_t principale =
      TCarnetCas::Vers(ecole.XiPeriodeNotation(), livre.XiPeriodeNotation(), lien.NumeroPeriodeNotationPrincipale);
  // An open period of the class, of its notation kind, other than the
  // principal one.
  uint32_t secondaire = 0;
  for (const uint32_t r : Numeros(ecole.XiRelationPeriodeNotationClasse())) {
    const auto& relation = Ligne<TypeRelationPeriodeNotationClasse>(ecole.XiRelationPeriodeNotationClasse(), r);
    if (relation.NumeroClasse != classe || relation.NumeroPeriodeNotation == principale ||
        relation.NumeroPeriodeNotation == 0 || relation.NoteCloturee ||
        TCarnetCas::Vers(livre.XiPeriodeNotation(), ecole.XiPeriodeNotation(), relation.NumeroPeriodeNotation) == 0)
      continue;
    const auto& periode = Ligne<TypePeriodeNotation>(ecole.XiPeriodeNotation(), relation.NumeroPeriodeNotation);
    if (periode.InfosPeriodeNotation.GenreNotation != Ligne<TypeClasse>(ecole.XiClasse(), classe).GenreNotation)
      continue;
    secondaire = relation.NumeroPeriodeNotation;
    break;
  }
  ASSERT_NE(secondaire, 0u);
  CarnetDeNotesEssai::Changer<TypeRelationDevoirService>(
      *livre.XiRelationDevoirService(),
      livre.XiRelationDevoirService()->NumerosRelationsDeDevoir(cas.NouveauDevoir()).Element(0),
      [&](TypeRelationDevoirService& A) {
        A.NumeroPeriodeNotationSecondaire =
            TCarnetCas::Vers(livre.XiPeriodeNotation(), ecole.XiPeriodeNotation(), secondaire);
      });
  const size_t notes = cas.NotesNouveau().size();
  const TGUID guid = Ligne<TypeDevoir>(livre.XiDevoir(), cas.NouveauDevoir()).IdentifiantGUID;
  ImporterPuisAnnuler(
      ecole, Jumelle(), cas.Flux(),
      [&] {
        Service<IServiceRelationPeriodeNotationClasse>(ecole)->ModifierNoteCloture(
            LienPeriodeClasse(ecole, classe, principale), true);
      },
      [&](const TIssue& AIssue) {
        EXPECT_TRUE(AIssue.Reussi) << TexteResultats(AIssue.Resultat);
        const uint32_t devoir = DevoirDeGUID(ecole, guid);
        ASSERT_NE(devoir, 0u) << TexteResultats(AIssue.Resultat);
        const TypeListeCardinal liens = ecole.XiRelationDevoirService()->NumerosRelationsDeDevoir(devoir);
        ASSERT_EQ(liens.Count(), 1);
        const auto& cree = Ligne<TypeRelationDevoirService>(ecole.XiRelationDevoirService(), liens.Element(0));
        EXPECT_EQ(cree.NumeroPeriodeNotationPrincipale, secondaire);
        EXPECT_EQ(cree.NumeroPeriodeNotationSecondaire, 0u);
        EXPECT_EQ(static_cast<size_t>(ecole.XiNoteDEleve()->NumerosNotesDeDevoir(devoir).Count()), notes);
      });
}

// A grade book taken from the changed school and left as it was changes
// nothing there: no result, kept, counts that hold only the grade book's
// rows (the closed period, the locked assessment, the namesake and the
// permissions the school changed included).
TEST_F(ImportBoutEnBout, CarnetInchangeDeLEcoleChangee) {
  TOptionsCarnet options;
  options.Graine = 13;
  options.NumeroBase = 7;
  const TCarnetCas cas(Ecole(), options);
  const TIssue issue = ImporterPuisAnnuler(Ecole(), Jumelle(), cas.Flux());
  EXPECT_EQ(TexteArbreIndente(issue.Resultat), "");
  EXPECT_TRUE(issue.Reussi);
  EXPECT_EQ(Texte(issue.Differences), Texte(FBases->Avant));
  size_t tables = 0;
  for (int32_t rang = 0; rang < cas.Livre().NbTables(); ++rang) {
    TXiClientServeur_* table = cas.Livre().GetTableParRang(rang);
    if (table->NbArticles() == 0) continue;
    ++tables;
    TypeInfosFusionClient infos;
    issue.Infos->GetInfos(table->ClassName(), infos);
    EXPECT_EQ(infos.NombreDansBaseTessarin, static_cast<int32_t>(table->NbArticles())) << VersUtf8(table->ClassName());
  }
  EXPECT_EQ(issue.Infos->GetListe().size(), tables);
  for (const auto& [table, infos] : issue.Infos->GetListe())
    EXPECT_EQ(infos.NombreArticlesCrees + infos.NombreArticlesModifies + infos.NombreArticlesSupprimes, 0)
        << VersUtf8(table);
}

}  // namespace ImportBoutEnBoutTest

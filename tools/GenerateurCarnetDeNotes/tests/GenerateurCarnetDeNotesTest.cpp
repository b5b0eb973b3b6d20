// The grade book made from a generated small school: read back with the
// product's reader it is the grade book written, table by table; it holds
// the teacher's part of the school with the school's idents and numbers of
// its own; its owner is the teacher; each edit shows in the grade book read
// back, every deletion in its deleted-article lists; the same school, seed
// and options give the same bytes; bad options and bad streams are refused
// with a message.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/Referencement.h"
#include "datacore/XiClientServeur.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "tables/settings/ParametresTrv_ArticlesSupprimes.h"
#include "tables/settings/ParametresTrv_CompteurIdentBaseDOrigine.h"
#include "tables/settings/ParametresTrv_Propriete.h"
#include "tables/settings/ParametresTrv_Tessarin.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/marks/TableTrv_Appreciation.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_NoteDEleve.h"
#include "tables/forecast/TableTrv_OrientationEleve.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/structure/TableTrv_SousMatiere.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"
#include "tools/GenerateurCarnetDeNotes/GenerateurCarnetDeNotes.h"

namespace GenerateurCarnetDeNotesTest {

namespace {

namespace fs = std::filesystem;
using namespace GenerateurCarnetDeNotes;

// The small school of seed 5, generated once in the process's own folder
// and read back for each test that asks.
class TEcole {
 public:
  TEcole() : FDossier(fs::temp_directory_path() / ("mk-carnet-essai-" + std::to_string(::getpid()))) {
    fs::create_directories(FDossier);
    GenerateurBaseScolaire::PreparerProgramme();
    GenerateurBaseScolaire::TOptionsGeneration options;
    options.Graine = 5;
    options.Taille = GenerateurBaseScolaire::TypeTailleBase::Petite;
    options.Sortie = DepuisUtf8((FDossier / "ecole.vlm").string());
    GenerateurBaseScolaire::Generer(options);
    FFichier = options.Sortie;
  }
  ~TEcole() {
    std::error_code code;
    fs::remove_all(FDossier, code);
  }
  const Chaine& Fichier() const { return FFichier; }

 private:
  fs::path FDossier;
  Chaine FFichier;
};

const Chaine& FichierEcole() {
  static TEcole ecole;
  return ecole.Fichier();
}

// Every edit, as the tests of the import will ask for them.
TOptionsCarnet ToutesLesEditions() {
  TOptionsCarnet options;
  options.Graine = 7;
  options.MotDePasseCarnet = u"Carnet.9";
  options.Editions.DateNouveauDevoir = EncodeDate(2025, 11, 12);
  options.Editions.NotesModifiees = 2;
  options.Editions.AppreciationSupprimee = 0;
  options.Editions.ServiceSupprime = 0;
  options.Editions.NouvelleSousMatiere = u"Oral du carnet";
  options.Editions.CommentaireVoeu = u"Vœu saisi dans le carnet";
  options.Editions.NiveauRenomme = u"4ÈME";
  return options;
}

class CarnetDeNotes : public ::testing::Test {
 protected:
  void SetUp() override { FEcole = std::make_unique<GenerateurBaseScolaire::TBaseScolaireRelue>(FichierEcole(), 0); }
  TBaseXiVlm& Ecole() { return *FEcole->Base(); }

  std::unique_ptr<GenerateurBaseScolaire::TBaseScolaireRelue> FEcole;
};

template <class TRecord, class TTable>
const TRecord& Ligne(TTable* ATable, uint32_t ANumero) {
  return *static_cast<const TRecord*>(ATable->RecordDeNumero(ANumero));
}

std::vector<uint32_t> Numeros(const TXiClientServeur_* ATable) {
  std::vector<uint32_t> numeros;
  for (const uint32_t numero : *ATable) numeros.push_back(numero);
  return numeros;
}

std::set<uint32_t> Idents(TXiClientServeur_* ATable, const std::function<bool(uint32_t)>& AChoisi) {
  std::set<uint32_t> idents;
  for (const uint32_t numero : *ATable)
    if (AChoisi(numero)) idents.insert(ATable->GetIdentDeNumero(numero));
  return idents;
}

std::string Texte(const std::set<std::string>& ALignes) {
  std::string texte;
  for (const std::string& ligne : ALignes) texte += ligne + "\n";
  return texte;
}

}  // namespace

namespace {

// How the deleted-article lists of two bases differ: "<table> <ident>
// absent" / "ajouté", "<table> <ident> <champ>" for a reference that names
// rows of other idents. Rows matched by ident.
std::set<std::string> DifferencesConservees(TBaseXiVlm& AAvant, TBaseXiVlm& AApres) {
  std::set<std::string> differences;
  TArticlesSupprimes* avant = AAvant.ParametresTessarin()->GetArticlesSupprimes();
  TArticlesSupprimes* apres = AApres.ParametresTessarin()->GetArticlesSupprimes();
  for (int32_t rang = 0; rang < AAvant.NbTables(); ++rang) {
    TXiClientServeur_* tableAvant = AAvant.GetTableParRang(rang);
    TXiClientServeur_* tableApres = AApres.GetTableParRang(rang);
    TXiClientServeur_* copiesAvant = avant->GetArticles(tableAvant);
    TXiClientServeur_* copiesApres = apres->GetArticles(tableApres);
    const std::string nom = VersUtf8(tableAvant->ClassName());
    std::set<uint32_t> identsApres;
    if (copiesApres != nullptr)
      for (const uint32_t n : Numeros(copiesApres)) identsApres.insert(copiesApres->GetIdentDeNumero(n));
    if (copiesAvant != nullptr) {
      for (const uint32_t n : Numeros(copiesAvant)) {
        const uint32_t ident = copiesAvant->GetIdentDeNumero(n);
        const std::string ligne = nom + " " + std::to_string(ident);
        if (identsApres.erase(ident) == 0) {
          differences.insert(ligne + " absent");
          continue;
        }
        const uint32_t m = copiesApres->GetNumeroDIdent(ident);
        for (TReferencement* reference : tableAvant->Referencements()) {
          const Chaine& champ = reference->Champ()->NomChamp();
          if (avant->IdentReference(tableAvant, n, champ) != apres->IdentReference(tableApres, m, champ))
            differences.insert(ligne + " " + VersUtf8(champ));
        }
      }
    }
    for (const uint32_t ident : identsApres) differences.insert(nom + " " + std::to_string(ident) + " ajouté");
  }
  return differences;
}

}  // namespace

TEST_F(CarnetDeNotes, ReluEgalAuCarnetEcrit) {
  struct Cas {
    const char* nom;
    TOptionsCarnet options;
  };
  TOptionsCarnet autre = ToutesLesEditions();
  autre.LoginProfesseur = u"ESSAI.ALLEGE";
  autre.Editions.NiveauRenomme.clear();
  const Cas cas[] = {{"sans édition", TOptionsCarnet()},
                     {"toutes les éditions", ToutesLesEditions()},
                     {"un autre professeur", autre}};
  for (const Cas& c : cas) {
    const TCarnetDeNotes carnet(Ecole(), c.options);
    const std::vector<uint8_t> flux = carnet.Flux();
    const TCarnetRelu relu(flux);
    EXPECT_EQ(Texte(DifferencesParIdent(carnet.Base(), relu.Base())), "") << c.nom;
    // The deleted rows too, cascades whole, naming the same rows.
    EXPECT_EQ(Texte(DifferencesConservees(carnet.Base(), relu.Base())), "") << c.nom;
    EXPECT_EQ(carnet.CompteRendu().Conserves, carnet.CompteRendu().Supprimes) << c.nom;
    EXPECT_GT(relu.Base().XiNoteDEleve()->NbArticles(), 0u) << c.nom;
  }
}

TEST_F(CarnetDeNotes, PartieDuProfesseur) {
  TBaseXiVlm& e = Ecole();
  const TCarnetDeNotes carnet(e, TOptionsCarnet());
  const TCarnetRelu relu(carnet.Flux());
  TBaseXiVlm& c = relu.Base();
  const uint32_t p = carnet.ProfesseurEcole();
  // His services (the fixture's teacher has no sub-service under another
  // teacher's service), their classes and groups, their pupils by
  // membership, their assessments and the pupils' marks of them.
  const auto service = [&](uint32_t ANumero) { return Ligne<TypeService>(e.XiService(), ANumero); };
  const std::set<uint32_t> services = Idents(e.XiService(), [&](uint32_t n) { return service(n).NumeroProfesseur == p; });
  std::set<uint32_t> classes, groupes;
  for (const uint32_t n : *e.XiService())
    if (services.count(e.XiService()->GetIdentDeNumero(n))) {
      if (service(n).NumeroClasse) classes.insert(service(n).NumeroClasse);
      if (service(n).NumeroGroupe) groupes.insert(service(n).NumeroGroupe);
    }
  std::set<uint32_t> eleves;
  for (const uint32_t n : *e.XiRelationRessourceEleve()) {
    const auto& lien = Ligne<TypeRelationRessourceEleve>(e.XiRelationRessourceEleve(), n);
    if ((lien.GenreRessource == TypeGenreRessource::Classe && classes.count(lien.NumeroRessource)) ||
        (lien.GenreRessource == TypeGenreRessource::Groupe && groupes.count(lien.NumeroRessource)))
      eleves.insert(lien.NumeroEleve);
  }
  std::set<uint32_t> devoirs;
  for (const uint32_t n : *e.XiDevoir())
    if (services.count(e.XiService()->GetIdentDeNumero(Ligne<TypeDevoir>(e.XiDevoir(), n).NumeroService)))
      devoirs.insert(n);
  const std::set<uint32_t> notes = Idents(e.XiNoteDEleve(), [&](uint32_t n) {
    const auto& note = Ligne<TypeNoteDEleve>(e.XiNoteDEleve(), n);
    return devoirs.count(note.NumeroDevoir) && eleves.count(note.NumeroEleve);
  });
  const auto tout = [](uint32_t) { return true; };
  struct Cas {
    const char* table;
    std::set<uint32_t> attendus;
    std::set<uint32_t> lus;
  };
  const Cas cas[] = {
      {"services", services, Idents(c.XiService(), tout)},
      {"classes", Idents(e.XiClasse(), [&](uint32_t n) { return classes.count(n) != 0; }), Idents(c.XiClasse(), tout)},
      {"élèves", Idents(e.XiEleve(), [&](uint32_t n) { return eleves.count(n) != 0; }), Idents(c.XiEleve(), tout)},
      {"devoirs", Idents(e.XiDevoir(), [&](uint32_t n) { return devoirs.count(n) != 0; }), Idents(c.XiDevoir(), tout)},
      {"notes", notes, Idents(c.XiNoteDEleve(), tout)},
      {"professeurs (lui et le professeur vide)",
       Idents(e.XiProfesseur(), [&](uint32_t n) { return n == p || n == e.XiProfesseur()->GetNumeroProfesseurVide(); }),
       Idents(c.XiProfesseur(), tout)},
      {"matières (entières)", Idents(e.XiMatiere(), tout), Idents(c.XiMatiere(), tout)},
      {"périodes (entières)", Idents(e.XiPeriodeNotation(), tout), Idents(c.XiPeriodeNotation(), tout)},
  };
  for (const Cas& k : cas) {
    EXPECT_EQ(k.lus, k.attendus) << k.table;
    EXPECT_FALSE(k.lus.empty()) << k.table;
  }
  EXPECT_LT(c.XiService()->NbArticles(), e.XiService()->NbArticles());
  EXPECT_EQ(c.XiClasse()->NbArticles(), 4u);
  // A few rows by name: the teacher, his AP service of 6A and its
  // diagnostic assessment with the fixture's ten marks.
  const TypeProfesseur& professeur = Ligne<TypeProfesseur>(e.XiProfesseur(), p);
  const uint32_t proprietaire = c.XiProfesseur()->GetNumeroDIdent(professeur.Ident);
  ASSERT_NE(proprietaire, 0u);
  EXPECT_EQ(Ligne<TypeProfesseur>(c.XiProfesseur(), proprietaire).Nom, professeur.Nom);
  uint32_t diagnostic = 0;
  for (const uint32_t n : *c.XiDevoir())
    if (Ligne<TypeDevoir>(c.XiDevoir(), n).NatureDevoir == u"Évaluation diagnostique") diagnostic = n;
  ASSERT_NE(diagnostic, 0u);
  const TypeDevoir& devoir = Ligne<TypeDevoir>(c.XiDevoir(), diagnostic);
  const TypeService& ap = Ligne<TypeService>(c.XiService(), devoir.NumeroService);
  EXPECT_EQ(Ligne<TypeMatiere>(c.XiMatiere(), ap.NumeroMatiere).Libelle, u"Accompagnement personnalisé");
  EXPECT_EQ(ap.NumeroProfesseur, proprietaire);
  size_t marques = 0;
  for (const uint32_t n : *c.XiNoteDEleve()) marques += Ligne<TypeNoteDEleve>(c.XiNoteDEleve(), n).NumeroDevoir == diagnostic;
  EXPECT_EQ(marques, 10u);
}

TEST_F(CarnetDeNotes, IdentsEtGUIDDeLEcoleNumerosPropres) {
  TBaseXiVlm& e = Ecole();
  const TCarnetDeNotes carnet(e, TOptionsCarnet());
  TBaseXiVlm& c = carnet.Base();
  size_t lignes = 0;
  for (int32_t rang = 0; rang < c.NbTables(); ++rang) {
    TXiClientServeur_* table = c.GetTableParRang(rang);
    TXiClientServeur_* ecole = e.GetTableParRang(rang);
    for (const uint32_t numero : *table) {
      const uint32_t ident = table->GetIdentDeNumero(numero);
      const uint32_t numeroEcole = ecole->GetNumeroDIdent(ident);
      ASSERT_NE(numeroEcole, 0u) << VersUtf8(table->ClassName()) << " ident " << ident;
      EXPECT_EQ(carnet.NumeroCarnet(table->ClassName(), numeroEcole), numero) << VersUtf8(table->ClassName());
      if (table->NbArticles() > 1 || numero != 1)
        EXPECT_NE(numero, numeroEcole) << VersUtf8(table->ClassName()) << " ident " << ident;
      ++lignes;
    }
  }
  EXPECT_GT(lignes, 1000u);
  for (const uint32_t numero : *c.XiDevoir()) {
    const TypeDevoir& devoir = Ligne<TypeDevoir>(c.XiDevoir(), numero);
    const TypeDevoir& source = Ligne<TypeDevoir>(e.XiDevoir(), e.XiDevoir()->GetNumeroDIdent(devoir.Ident));
    EXPECT_TRUE(devoir.IdentifiantGUID == source.IdentifiantGUID) << devoir.Ident;
    EXPECT_FALSE(devoir.ModificationClient) << devoir.Ident;
  }
}

TEST_F(CarnetDeNotes, ProprietaireEtSonIdentifiantDeCarnet) {
  TBaseXiVlm& e = Ecole();
  struct Cas {
    const char* nom;
    Chaine motDePasse;
  };
  const Cas cas[] = {{"celui de l'établissement", u""}, {"choisi dans le carnet", u"Carnet.9"}};
  for (const Cas& k : cas) {
    TOptionsCarnet options;
    options.MotDePasseCarnet = k.motDePasse;
    const TCarnetDeNotes carnet(e, options);
    const TCarnetRelu relu(carnet.Flux());
    TBaseXiVlm& c = relu.Base();
    const TypeProfesseur& professeur = Ligne<TypeProfesseur>(e.XiProfesseur(), carnet.ProfesseurEcole());
    EXPECT_EQ(c.ParametresPropriete()->GetIdentProfesseurProprietaire(), professeur.Ident) << k.nom;
    const uint32_t proprietaire = c.XiProfesseur()->GetNumeroDIdent(professeur.Ident);
    const uint32_t numero = Ligne<TypeProfesseur>(c.XiProfesseur(), proprietaire).NumeroAuthentifiantTessarin;
    ASSERT_NE(numero, 0u) << k.nom;
    const TypeAuthentifiant& lu = Ligne<TypeAuthentifiant>(c.XiAuthentifiant(), numero);
    const TypeAuthentifiant& ecole =
        Ligne<TypeAuthentifiant>(e.XiAuthentifiant(), professeur.NumeroAuthentifiantTessarin);
    EXPECT_EQ(lu.Ident, ecole.Ident) << k.nom;
    EXPECT_EQ(lu.GenreAuthentifiant, GAut_Tessarin) << k.nom;
    EXPECT_TRUE(lu.Login.GetLogin() == ecole.Login.GetLogin()) << k.nom;
    if (k.motDePasse.empty())
      EXPECT_TRUE(lu.MotDePasse.GetMotDePasse() == ecole.MotDePasse.GetMotDePasse()) << k.nom;
    else
      EXPECT_TRUE(lu.MotDePasse.GetMotDePasse() == u"CARNET.9") << k.nom;
    // Where the base of origin stood when the grade book left it.
    EXPECT_EQ(c.ParametresTessarin()->GetCompteurIdentBaseDOrigine()->GetCompteur(u"TXiDevoir"),
              e.XiDevoir()->DernierIdent())
        << k.nom;
  }
}

namespace {

// What an edit left in the grade book read back, and in its lists of
// deleted articles; empty when all is there.
using TControle = std::function<std::string(TBaseXiVlm& AEcole, TBaseXiVlm& ARelu, const TCompteRenduEditions&)>;

// The kept copy of the row of that ident in the deleted lists, nil when
// none.
const void* Conserve(TBaseXiVlm& ARelu, TXiClientServeur_* ATable, uint32_t AIdent) {
  TXiClientServeur_* copies = ARelu.ParametresTessarin()->GetArticlesSupprimes()->GetArticles(ATable);
  if (copies == nullptr) return nullptr;
  const uint32_t numero = copies->GetNumeroDIdent(AIdent);
  return numero != 0 ? copies->RecordDeNumero(numero) : nullptr;
}

}  // namespace

TEST_F(CarnetDeNotes, EditionsVisiblesApresRelecture) {
  TBaseXiVlm& e = Ecole();
  struct Cas {
    const char* nom;
    std::function<void(TEditionsCarnet&)> edition;
    TControle controle;
  };
  const Cas cas[] = {
      {"nouveau devoir", [](TEditionsCarnet& AE) { AE.DateNouveauDevoir = EncodeDate(2025, 11, 12); },
       [](TBaseXiVlm& AEcole, TBaseXiVlm& ARelu, const TCompteRenduEditions& ACompte) -> std::string {
         const uint32_t numero = ARelu.XiDevoir()->GetNumeroDIdent(ACompte.IdentNouveauDevoir);
         if (numero == 0 || AEcole.XiDevoir()->GetNumeroDIdent(ACompte.IdentNouveauDevoir) != 0) return "devoir";
         const TypeDevoir& devoir = Ligne<TypeDevoir>(ARelu.XiDevoir(), numero);
         if (!devoir.ModificationClient || devoir.DateDevoir != EncodeDate(2025, 11, 12)) return "drapeau ou date";
         for (const uint32_t n : *AEcole.XiDevoir())
           if (Ligne<TypeDevoir>(AEcole.XiDevoir(), n).IdentifiantGUID == devoir.IdentifiantGUID) return "GUID";
         size_t notes = 0, liens = 0;
         for (const uint32_t n : *ARelu.XiNoteDEleve()) notes += Ligne<TypeNoteDEleve>(ARelu.XiNoteDEleve(), n).NumeroDevoir == numero;
         for (const uint32_t n : *ARelu.XiRelationDevoirService())
           liens += Ligne<TypeRelationDevoirService>(ARelu.XiRelationDevoirService(), n).NumeroDevoir == numero;
         if (notes == 0 || notes != ACompte.IdentsNotesNouveauDevoir.size() || liens != 1) return "notes ou lien";
         return "";
       }},
      {"notes modifiées", [](TEditionsCarnet& AE) { AE.NotesModifiees = 2; },
       [](TBaseXiVlm& AEcole, TBaseXiVlm& ARelu, const TCompteRenduEditions& ACompte) -> std::string {
         const uint32_t numero = ARelu.XiDevoir()->GetNumeroDIdent(ACompte.IdentDevoirModifie);
         if (numero == 0 || !Ligne<TypeDevoir>(ARelu.XiDevoir(), numero).ModificationClient) return "devoir";
         if (ACompte.IdentsNotesModifiees.size() != 2) return "nombre";
         for (const uint32_t ident : ACompte.IdentsNotesModifiees) {
           const uint32_t lue = ARelu.XiNoteDEleve()->GetNumeroDIdent(ident);
           const uint32_t ecole = AEcole.XiNoteDEleve()->GetNumeroDIdent(ident);
           if (lue == 0 || ecole == 0) return "note absente";
           if (Ligne<TypeNoteDEleve>(ARelu.XiNoteDEleve(), lue).Note ==
               Ligne<TypeNoteDEleve>(AEcole.XiNoteDEleve(), ecole).Note)
             return "note inchangée";
         }
         return "";
       }},
      {"appréciation supprimée", [](TEditionsCarnet& AE) { AE.AppreciationSupprimee = 1; },
       [](TBaseXiVlm& AEcole, TBaseXiVlm& ARelu, const TCompteRenduEditions& ACompte) -> std::string {
         const uint32_t ident = ACompte.IdentAppreciationSupprimee;
         if (ident == 0 || ARelu.XiAppreciation()->GetNumeroDIdent(ident) != 0) return "encore là";
         const auto* garde = static_cast<const TypeAppreciation*>(Conserve(ARelu, ARelu.XiAppreciation(), ident));
         if (garde == nullptr) return "pas dans la liste";
         const TypeAppreciation& ecole =
             Ligne<TypeAppreciation>(AEcole.XiAppreciation(), AEcole.XiAppreciation()->GetNumeroDIdent(ident));
         if (garde->Intitule != ecole.Intitule || garde->Rang != ecole.Rang) return "copie";
         if (ARelu.XiService()->GetIdentDeNumero(garde->NumeroService) !=
             AEcole.XiService()->GetIdentDeNumero(ecole.NumeroService))
           return "service de la copie";
         return ACompte.Conserves == std::set<std::string>{"TXiAppreciation " + std::to_string(ident)} ? "" : "liste";
       }},
      {"service supprimé", [](TEditionsCarnet& AE) { AE.ServiceSupprime = 0; },
       [](TBaseXiVlm& AEcole, TBaseXiVlm& ARelu, const TCompteRenduEditions& ACompte) -> std::string {
         const uint32_t ident = ACompte.IdentServiceSupprime;
         if (ident == 0 || ARelu.XiService()->GetNumeroDIdent(ident) != 0) return "encore là";
         const auto* garde = static_cast<const TypeService*>(Conserve(ARelu, ARelu.XiService(), ident));
         if (garde == nullptr) return "pas dans la liste";
         const TypeService& ecole = Ligne<TypeService>(AEcole.XiService(), AEcole.XiService()->GetNumeroDIdent(ident));
         if (ARelu.XiClasse()->GetIdentDeNumero(garde->NumeroClasse) !=
             AEcole.XiClasse()->GetIdentDeNumero(ecole.NumeroClasse))
           return "classe de la copie";
         // Its assessments went with it; the lists keep the rows that
         // can be written, the service first.
         for (const uint32_t n : *AEcole.XiDevoir())
           if (Ligne<TypeDevoir>(AEcole.XiDevoir(), n).NumeroService == AEcole.XiService()->GetNumeroDIdent(ident) &&
               ARelu.XiDevoir()->GetNumeroDIdent(AEcole.XiDevoir()->GetIdentDeNumero(n)) != 0)
             return "un devoir du service";
         // The lists keep the whole cascade, and what named the service
         // (or a sub-service deleted with it) names it still, by its ident.
         if (ACompte.Supprimes.size() < 2 || ACompte.Conserves != ACompte.Supprimes) return "cascade";
         TArticlesSupprimes* listes = ARelu.ParametresTessarin()->GetArticlesSupprimes();
         size_t nommant = 0;
         for (TXiClientServeur_* table :
              std::initializer_list<TXiClientServeur_*>{ARelu.XiDevoir(), ARelu.XiAppreciation()}) {
           TXiClientServeur_* copies = listes->GetArticles(table);
           if (copies == nullptr) continue;
           for (const uint32_t n : Numeros(copies)) {
             const uint32_t nomme = listes->IdentReference(table, n, u"NumeroService");
             if (Conserve(ARelu, ARelu.XiService(), nomme) == nullptr) return "référence au service";
             nommant += nomme == ident;
           }
         }
         return nommant > 0 ? "" : "rien ne nomme le service";
       }},
      {"sous-matière", [](TEditionsCarnet& AE) { AE.NouvelleSousMatiere = u"Oral du carnet"; },
       [](TBaseXiVlm& AEcole, TBaseXiVlm& ARelu, const TCompteRenduEditions& ACompte) -> std::string {
         const uint32_t numero = ARelu.XiSousMatiere()->GetNumeroDIdent(ACompte.IdentSousMatiere);
         if (numero == 0 || AEcole.XiSousMatiere()->GetNumeroDIdent(ACompte.IdentSousMatiere) != 0) return "absente";
         const TypeSousMatiere& sousMatiere = Ligne<TypeSousMatiere>(ARelu.XiSousMatiere(), numero);
         return sousMatiere.Libelle == u"Oral du carnet" && sousMatiere.NumeroMatiereMere != 0 ? "" : "libellé";
       }},
      {"vœu d'orientation", [](TEditionsCarnet& AE) { AE.CommentaireVoeu = u"Vœu saisi dans le carnet"; },
       [](TBaseXiVlm& AEcole, TBaseXiVlm& ARelu, const TCompteRenduEditions& ACompte) -> std::string {
         const uint32_t numero = ARelu.XiOrientationEleve()->GetNumeroDIdent(ACompte.IdentVoeu);
         if (numero == 0 || AEcole.XiOrientationEleve()->GetNumeroDIdent(ACompte.IdentVoeu) != 0) return "absent";
         const TypeOrientationEleve& voeu = Ligne<TypeOrientationEleve>(ARelu.XiOrientationEleve(), numero);
         return voeu.Commentaire == u"Vœu saisi dans le carnet" && voeu.NumeroOrientation != 0 ? "" : "contenu";
       }},
      {"niveau renommé", [](TEditionsCarnet& AE) { AE.NiveauRenomme = u"4ÈME"; },
       [](TBaseXiVlm& AEcole, TBaseXiVlm& ARelu, const TCompteRenduEditions& ACompte) -> std::string {
         const uint32_t lu = ARelu.XiNiveau()->GetNumeroDIdent(ACompte.IdentNiveau);
         const uint32_t ecole = AEcole.XiNiveau()->GetNumeroDIdent(ACompte.IdentNiveau);
         if (lu == 0 || ecole == 0) return "absent";
         const Chaine& avant = Ligne<TypeNiveau>(AEcole.XiNiveau(), ecole).Libelle;
         return Ligne<TypeNiveau>(ARelu.XiNiveau(), lu).Libelle == u"4ÈME" && avant == u"4ème" ? "" : "libellé";
       }},
  };
  for (const Cas& k : cas) {
    TOptionsCarnet options;
    k.edition(options.Editions);
    const TCarnetDeNotes carnet(e, options);
    const TCarnetRelu relu(carnet.Flux());
    EXPECT_EQ(k.controle(e, relu.Base(), carnet.CompteRendu()), "") << k.nom;
    // Nothing else deleted, nothing kept without an edit that deletes.
    if (options.Editions.AppreciationSupprimee < 0 && options.Editions.ServiceSupprime < 0) {
      EXPECT_TRUE(carnet.CompteRendu().Supprimes.empty()) << k.nom;
      EXPECT_EQ(relu.Base().ParametresTessarin()->GetArticlesSupprimes()->NombreTables(), 0) << k.nom;
    }
  }
}

TEST_F(CarnetDeNotes, EditionsImpossiblesRefusees) {
  struct Cas {
    const char* nom;
    std::function<void(TOptionsCarnet&)> options;
    const char* message;
  };
  const Cas cas[] = {
      {"professeur inconnu", [](TOptionsCarnet& AO) { AO.LoginProfesseur = u"PERSONNE"; },
       "Aucun professeur de login PERSONNE"},
      {"appréciation au-delà", [](TOptionsCarnet& AO) { AO.Editions.AppreciationSupprimee = 100000; },
       "Le professeur n'a pas d'appréciation de rang 100000"},
      {"service au-delà", [](TOptionsCarnet& AO) { AO.Editions.ServiceSupprime = 100000; },
       "Le professeur n'a pas de service de rang 100000"},
      {"trop de notes", [](TOptionsCarnet& AO) { AO.Editions.NotesModifiees = 100000; },
       "Aucun devoir du professeur n'a 100000 notes"},
      {"niveau changé de lettres", [](TOptionsCarnet& AO) { AO.Editions.NiveauRenomme = u"Quatrième"; },
       "Le niveau « 4ème » ne peut être renommé « Quatrième »"},
      {"niveau inchangé", [](TOptionsCarnet& AO) { AO.Editions.NiveauRenomme = u"4ème"; },
       "Le niveau « 4ème » ne peut être renommé « 4ème »"},
  };
  for (const Cas& k : cas) {
    TOptionsCarnet options;
    k.options(options);
    try {
      TCarnetDeNotes carnet(Ecole(), options);
      ADD_FAILURE() << k.nom << " : accepté";
    } catch (const Exception& ex) {
      EXPECT_NE(VersUtf8(ex.Message()).find(k.message), std::string::npos) << k.nom << " : " << VersUtf8(ex.Message());
    }
  }
}

TEST_F(CarnetDeNotes, SousMatiereDejaLaRefusee) {
  TOptionsCarnet options;
  options.Editions.NouvelleSousMatiere = u"Oral du carnet";
  uint32_t matiere = 0;
  {
    const TCarnetDeNotes carnet(Ecole(), options);
    TBaseXiVlm& c = carnet.Base();
    const TypeSousMatiere& nouvelle = Ligne<TypeSousMatiere>(
        c.XiSousMatiere(), c.XiSousMatiere()->GetNumeroDIdent(carnet.CompteRendu().IdentSousMatiere));
    matiere = Ecole().XiMatiere()->GetNumeroDIdent(c.XiMatiere()->GetIdentDeNumero(nouvelle.NumeroMatiereMere));
  }
  ASSERT_NE(matiere, 0u);
  // The school has it already, in capitals: the same sub-subject.
  TypeSousMatiere existante;
  Ecole().XiSousMatiere()->InitialiserArticle(existante);
  existante.Ident = Ecole().XiSousMatiere()->NouvelIdent();
  existante.NumeroMatiereMere = matiere;
  existante.Libelle = u"ORAL DU CARNET";
  ASSERT_NE(Ecole().XiSousMatiere()->TXiCourant::Creer(&existante), 0u);
  try {
    TCarnetDeNotes carnet(Ecole(), options);
    ADD_FAILURE() << "accepté";
  } catch (const Exception& ex) {
    EXPECT_EQ(VersUtf8(ex.Message()), "La sous-matière « Oral du carnet » existe déjà");
  }
}

TEST_F(CarnetDeNotes, FluxQuiNEstPasUneBaseRefuse) {
  const std::vector<uint8_t> flux = TCarnetDeNotes(Ecole(), TOptionsCarnet()).Flux();
  struct Cas {
    const char* nom;
    std::vector<uint8_t> octets;
  };
  const Cas cas[] = {
      {"vide", {}},
      {"quelques octets", {1, 2, 3, 4, 5}},
      {"tronqué", std::vector<uint8_t>(flux.begin(), flux.begin() + static_cast<std::ptrdiff_t>(flux.size() / 2))},
  };
  for (const Cas& k : cas) {
    try {
      TCarnetRelu relu(k.octets);
      ADD_FAILURE() << k.nom << " : lu";
    } catch (const Exception& ex) {
      EXPECT_EQ(VersUtf8(ex.Message()).rfind("Carnet de notes illisible", 0), 0u) << k.nom << " : " << VersUtf8(ex.Message());
    }
  }
}

TEST_F(CarnetDeNotes, MemesOctetsPourUneGraine) {
  TOptionsCarnet options = ToutesLesEditions();
  const std::vector<uint8_t> premier = TCarnetDeNotes(Ecole(), options).Flux();
  const std::vector<uint8_t> second = TCarnetDeNotes(Ecole(), options).Flux();
  EXPECT_TRUE(second == premier);
  options.Graine = 8;
  EXPECT_NE(TCarnetDeNotes(Ecole(), options).Flux(), premier);
}

TEST_F(CarnetDeNotes, ComparaisonParIdent) {
  // Two readings of one stream, the second changed by hand: a text, a
  // reference to another row, a row deleted, a row added. Numbers alone
  // (the grade book against the school's numbering) make no difference.
  const TCarnetDeNotes carnet(Ecole(), TOptionsCarnet());
  const std::vector<uint8_t> flux = carnet.Flux();
  const TCarnetRelu avant(flux, 2);
  const TCarnetRelu apres(flux, 3);
  EXPECT_EQ(Texte(DifferencesParIdent(carnet.Base(), avant.Base())), "");
  TBaseXiVlm& b = apres.Base();
  const std::vector<uint32_t> devoirs = Numeros(b.XiDevoir());
  TypeDevoir devoir = Ligne<TypeDevoir>(b.XiDevoir(), devoirs.front());
  devoir.Commentaire = u"changé";
  ASSERT_TRUE(b.XiDevoir()->TXiCourant::Modifier(devoirs.front(), &devoir));
  const std::vector<uint32_t> notes = Numeros(b.XiNoteDEleve());
  TypeNoteDEleve note = Ligne<TypeNoteDEleve>(b.XiNoteDEleve(), notes.front());
  // A pupil without a mark of that assessment (one mark a pupil).
  const uint32_t ancien = note.NumeroEleve;
  bool modifiee = false;
  for (const uint32_t eleve : *b.XiEleve()) {
    if (eleve == ancien) continue;
    note.NumeroEleve = eleve;
    if ((modifiee = b.XiNoteDEleve()->TXiCourant::Modifier(notes.front(), &note))) break;
  }
  ASSERT_TRUE(modifiee);
  const uint32_t appreciation = Numeros(b.XiAppreciation()).front();
  const uint32_t identAppreciation = b.XiAppreciation()->GetIdentDeNumero(appreciation);
  ASSERT_TRUE(b.XiAppreciation()->TXiCourant::Supprimer(appreciation));
  TypeSousMatiere sousMatiere;
  b.XiSousMatiere()->InitialiserArticle(sousMatiere);
  sousMatiere.Ident = b.XiSousMatiere()->NouvelIdent();
  sousMatiere.NumeroMatiereMere = Numeros(b.XiMatiere()).front();
  sousMatiere.Libelle = u"Ajoutée";
  ASSERT_NE(b.XiSousMatiere()->TXiCourant::Creer(&sousMatiere), 0u);
  const std::set<std::string> attendu = {
      "TXiDevoir " + std::to_string(devoir.Ident) + " Commentaire",
      "TXiNoteDEleve " + std::to_string(note.Ident) + " NumeroEleve",
      "TXiAppreciation " + std::to_string(identAppreciation) + " absent",
      "TXiSousMatiere " + std::to_string(sousMatiere.Ident) + " ajouté",
  };
  EXPECT_EQ(Texte(DifferencesParIdent(avant.Base(), b)), Texte(attendu));
  EXPECT_EQ(Texte(DifferencesParIdent(Ecole(), Ecole())), "");
}

}  // namespace GenerateurCarnetDeNotesTest

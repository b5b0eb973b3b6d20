// The teachers' service on the real path: the simulated main server serves a
// generated base with the program's own services (--services-base), the
// client's copy calls them through the published base's list. 6B's French
// teacher, whom last year's evaluation histories name, deleted through the
// domain's wrapper: both sides then hold a historical teacher of his name,
// first name and civility, the histories name him, and no row names the
// deleted teacher any more. A teacher created with those names in lower case
// and with other accents takes the histories back, and the historical
// teacher goes, here as there; both copies then agree. Bad input there: the
// deletion of the default teacher and a password of 55 hexadecimal
// characters come back as their errors, and nothing is sent.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "domain/ServiceTrv_Professeur.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/SansAccents.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/marks/TableTrv_EvaluationHistorique.h"
#include "tables/people/TableTrv_ProfesseurHistorique.h"
#include "tables/marks/TableTrv_Service.h"

namespace ProfesseursServeurSimuleTest {

using CopiesServeurSimule::Debutant;
using ResultatsServicesEssai::MessageDe;
using V = std::vector<std::string>;

// The name in lower case with its accents moved: those it has dropped,
// each "e" given one ("GARNIER" becomes "garniér").
Chaine AutrementEcrit(const Chaine& ANom) {
  Chaine texte = SansDiacritiques(AnsiLowerCase(ANom));
  for (char16_t& c : texte)
    if (c == u'e') c = u'é';
  return texte;
}

class ProfesseursServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  TXiProfesseur& Professeurs() const { return *FBase->XiProfesseur(); }
  TXiProfesseurHistorique& Historiques() const { return *FBase->XiProfesseurHistorique(); }
  TXiEvaluationHistorique& Evaluations() const { return *FBase->XiEvaluationHistorique(); }

  // The teacher of 6B's French service in the client's copy; 0 when none.
  uint32_t ProfesseurFrancais6B() const {
    const uint32_t classe = Classe(u"6B");
    uint32_t francais = 0;
    TDynArray<uint32_t> matieres;
    FBase->XiMatiere()->GetNumerosArticles(matieres);
    for (const uint32_t numero : matieres)
      if (LignesEssai::Lire(*FBase->XiMatiere(), numero).Code == u"FRANC") francais = numero;
    TDynArray<uint32_t> services;
    FBase->XiService()->GetNumerosArticles(services);
    for (const uint32_t numero : services) {
      const TypeService service = LignesEssai::Lire(*FBase->XiService(), numero);
      if (classe != 0 && francais != 0 && service.GenreService == GS_Matiere && service.NumeroClasse == classe &&
          service.NumeroGroupe == 0 && service.NumeroMatiere == francais)
        return service.NumeroProfesseur;
    }
    return 0;
  }

  // The idents of the evaluation histories of the individual in the
  // client's copy.
  std::set<uint32_t> EvaluationsDe(TypeGenreIndividu AGenre, uint32_t ANumero) const {
    std::set<uint32_t> idents;
    const TypeListeCardinal numeros = Evaluations().NumerosEvaluationsDIndividu(ANumero, AGenre);
    for (int32_t i = 0; i < numeros.Count(); ++i) idents.insert(Evaluations().GetIdentDeNumero(numeros.Element(i)));
    return idents;
  }

  std::string IdentProfesseur(uint32_t ANumero) const { return std::to_string(Professeurs().GetIdentDeNumero(ANumero)); }
};

// Deleted, then created again under his names written otherwise: his
// histories wait under a historical teacher in between, then come back.
TEST_F(ProfesseursServeurSimule, SuppressionPuisRecreationRendLHistorique) {
  const uint32_t professeur = ProfesseurFrancais6B();
  ASSERT_NE(professeur, 0u);
  const TypeProfesseur avant = LignesEssai::Lire(Professeurs(), professeur);
  const uint32_t ident = avant.Ident;
  const std::set<uint32_t> histoires = EvaluationsDe(tGI_Professeur, professeur);
  ASSERT_FALSE(histoires.empty());
  ASSERT_EQ(Historiques().NumeroProfesseurHistorique(avant.Nom, avant.Prenom), 0u);
  const uint32_t historiquesAvant = Historiques().NbArticles();
  LignesServeur();

  // Deleted there through the domain's wrapper; the changes come back here.
  V trace;
  bool supprime = false;
  for (const std::string& ligne :
       LignesTraceDebugME([&] { supprime = ServiceTrv_Professeur::SupprimerProfesseur(professeur); }))
    if (ligne.find("ServiceTrv_Professeur") != std::string::npos) trace.push_back(ligne);
  ASSERT_TRUE(supprime) << ::testing::PrintToString(trace);
  V lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE IServiceProfesseur."), V{"SERVICE IServiceProfesseur.Supprimer " + std::to_string(ident)});
  EXPECT_TRUE(Notifie(lignes, &Professeurs(), GMA_Suppression, ident)) << ::testing::PrintToString(lignes);
  EXPECT_EQ(Professeurs().GetNumeroDIdent(ident), 0u);

  // A historical teacher of his name, first name and civility holds his
  // histories; nothing names the deleted teacher.
  ASSERT_EQ(Historiques().NbArticles(), historiquesAvant + 1);
  const uint32_t historique = Historiques().NumeroProfesseurHistorique(avant.Nom, avant.Prenom);
  ASSERT_NE(historique, 0u);
  const TypeProfesseurHistorique garde = LignesEssai::Lire(Historiques(), historique);
  EXPECT_EQ(garde.NumeroCivilite, avant.NumeroCivilite);
  EXPECT_TRUE(Notifie(lignes, &Historiques(), GMA_Creation, garde.Ident)) << ::testing::PrintToString(lignes);
  EXPECT_EQ(EvaluationsDe(tGI_ProfesseurHistorique, historique), histoires);
  EXPECT_EQ(EvaluationsDe(tGI_Professeur, professeur), std::set<uint32_t>{});
  EXPECT_EQ(FBase->XiService()->NumerosServicesDeProfesseur(professeur).Count(), 0);
  EXPECT_EQ(LignesAReferencesInvalides(), std::set<std::string>{});
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});

  // Created again, in another case and other accents: the histories pass
  // to the new teacher, the historical teacher goes.
  const Chaine nom = AutrementEcrit(avant.Nom);
  const Chaine prenom = AutrementEcrit(avant.Prenom);
  ASSERT_NE(nom, avant.Nom);
  ASSERT_EQ(ComparerTextesSansAccents(nom, avant.Nom), 0);
  ASSERT_EQ(ComparerTextesSansAccents(prenom, avant.Prenom), 0);
  LignesServeur();
  uint32_t nouveau = 0;
  Service<IServiceProfesseur>()->Creer(nom, prenom, nouveau);
  ASSERT_TRUE(Professeurs().ArticleExiste(nouveau));
  const TypeProfesseur cree = LignesEssai::Lire(Professeurs(), nouveau);
  EXPECT_EQ(cree.Nom, nom);
  EXPECT_EQ(cree.Prenom, prenom);
  lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE IServiceProfesseur."), V{"SERVICE IServiceProfesseur.Creer"});
  EXPECT_TRUE(Notifie(lignes, &Professeurs(), GMA_Creation, cree.Ident)) << ::testing::PrintToString(lignes);
  EXPECT_TRUE(Notifie(lignes, &Historiques(), GMA_Suppression, garde.Ident)) << ::testing::PrintToString(lignes);
  EXPECT_EQ(Historiques().GetNumeroDIdent(garde.Ident), 0u);
  EXPECT_EQ(Historiques().NbArticles(), historiquesAvant);
  EXPECT_EQ(EvaluationsDe(tGI_Professeur, nouveau), histoires);
  EXPECT_EQ(LignesAReferencesInvalides(), std::set<std::string>{});
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

// The default teacher's deletion and a password one character short of
// its hexadecimal length: refused there with their messages, nothing
// changed, nothing sent.
TEST_F(ProfesseursServeurSimule, DefautEtMotDePasseMalFormeRefuses) {
  const uint32_t defaut = Professeurs().GetNumeroProfesseurVide();
  ASSERT_NE(defaut, 0u);
  const uint32_t professeur = ProfesseurFrancais6B();
  ASSERT_NE(professeur, 0u);
  const TypeProfesseur avant = LignesEssai::Lire(Professeurs(), professeur);
  const TypeAuthentifiant login = LignesEssai::Lire(*FBase->XiAuthentifiant(), avant.NumeroAuthentifiant);
  LignesServeur();

  const struct {
    const char* Nom;
    uint32_t Professeur;
    std::function<void()> Appel;
    const char16_t* Message;
  } cas[] = {
      {"Supprimer", defaut, [&] { Service<IServiceProfesseur>()->Supprimer(defaut); },
       u"Le traitement n'est pas autorisé sur un article par défaut"},
      {"ModifierMotDePasseInternet", professeur,
       [&] { Service<IServiceProfesseur>()->ModifierMotDePasseInternet(professeur, Chaine(55, u'A'), false); },
       u"Valeur héxadécimale incorrecte"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(MessageDe(c.Appel), c.Message);
    const V lignes = LignesServeur();
    EXPECT_EQ(Debutant(lignes, "SERVICE IServiceProfesseur."),
              V{"SERVICE IServiceProfesseur." + std::string(c.Nom) + " " + IdentProfesseur(c.Professeur)});
    EXPECT_EQ(Debutant(lignes, "NOTIFICATION"), V{}) << ::testing::PrintToString(lignes);
  }
  EXPECT_TRUE(Professeurs().ArticleExiste(defaut));
  EXPECT_EQ(LignesEssai::Lire(Professeurs(), professeur).NumeroAuthentifiant, avant.NumeroAuthentifiant);
  EXPECT_EQ(LignesEssai::Lire(*FBase->XiAuthentifiant(), avant.NumeroAuthentifiant).MotDePasse.EnHexa(),
            login.MotDePasse.EnHexa());
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

}  // namespace ProfesseursServeurSimuleTest

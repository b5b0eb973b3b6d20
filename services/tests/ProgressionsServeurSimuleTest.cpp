// The teaching progressions on the real path: the simulated main server
// serves a generated base with the program's own services (--services-base),
// the client's copy calls them through the published base's list, which
// announces the progressions' service and the link services registered with
// it. The default progressions made twice: the first run gives every
// teaching team of a subject service one progression of its level and
// subject, unless one with exactly its teachers is there (ESSAI.PROF's own
// "Romans d'aventure" for 6A's French), and the rows come back before the
// reply; the second run finds them all and sends nothing. Bad input there:
// a progression for teacher 0 is refused as a missing article, nothing
// changed nor sent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "platform/Conversions.h"
#include "queries/Requetes_ServiceNotation.h"
#include "services/interfaces/ServiceTrv_Option.h"
#include "services/interfaces/ServiceTrv_Orientation.h"
#include "services/interfaces/ServiceTrv_OrientationEleve.h"
#include "services/interfaces/ServiceTrv_Progression.h"
#include "services/interfaces/ServiceTrv_RelationCahierDeTexteElement.h"
#include "services/interfaces/ServiceTrv_RelationDocumentJointTAF.h"
#include "services/interfaces/ServiceTrv_RelationDossierProgression.h"
#include "services/interfaces/ServiceTrv_RelationDossierProgressionElement.h"
#include "services/interfaces/ServiceTrv_RelationEntrepriseMetier.h"
#include "services/interfaces/ServiceTrv_RelationEtablissementLV1.h"
#include "services/interfaces/ServiceTrv_RelationExamenScolaireMetaMatiere.h"
#include "services/interfaces/ServiceTrv_RelationFamille.h"
#include "services/interfaces/ServiceTrv_RelationInspecteurDiscipline.h"
#include "services/interfaces/ServiceTrv_RelationMatiereEleve.h"
#include "services/interfaces/ServiceTrv_RelationMatiereEleveGEP.h"
#include "services/interfaces/ServiceTrv_RelationMatiereMEFGEP.h"
#include "services/interfaces/ServiceTrv_RelationMatiereMatiereGEP.h"
#include "services/interfaces/ServiceTrv_RelationMetaMatiereEleve.h"
#include "services/interfaces/ServiceTrv_RelationNiveauMetaMatiere.h"
#include "services/interfaces/ServiceTrv_RelationOptionEtablissement.h"
#include "services/interfaces/ServiceTrv_RelationOrientationEtablissement.h"
#include "services/interfaces/ServiceTrv_RelationOrientationNiveau.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/lesson-book/TableTrv_Progression.h"
#include "tables/lesson-book/TableTrv_RelationProgressionProfesseur.h"
#include "tables/marks/TableTrv_Service.h"

namespace ProgressionsServeurSimuleTest {

using CopiesServeurSimule::Debutant;
using ResultatsServicesEssai::MessageDe;
using V = std::vector<std::string>;

template <class T>
std::vector<uint32_t> Numeros(TXiClientServeur<T>& ATable) {
  TDynArray<uint32_t> numeros;
  ATable.GetNumerosArticles(numeros);
  return std::vector<uint32_t>(numeros.begin(), numeros.end());
}

// A teaching team at a level in a subject: the numbers of the client's
// copy, the teachers ascending.
struct TEquipe {
  uint32_t Niveau = 0;
  uint32_t Matiere = 0;
  std::vector<uint32_t> Professeurs;
  auto operator<=>(const TEquipe&) const = default;
};

class ProgressionsServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  TXiProgression& Progressions() const { return *FBase->XiProgression(); }
  TXiRelationProgressionProfesseur& Liens() const { return *FBase->XiRelationProgressionProfesseur(); }

  std::vector<uint32_t> Trier(std::vector<uint32_t> ANumeros) const {
    std::sort(ANumeros.begin(), ANumeros.end());
    return ANumeros;
  }
  TEquipe EquipeDeProgression(uint32_t AProgression) const {
    const TypeProgression ligne = LignesEssai::Lire(Progressions(), AProgression);
    const TCardinalDynArray professeurs = Liens().NumerosProfesseursDeProgression(AProgression);
    return {ligne.NumeroNiveau, ligne.NumeroMatiere,
            Trier(std::vector<uint32_t>(professeurs.begin(), professeurs.end()))};
  }
  // The team of a subject service: its teachers (the empty teacher left
  // out), its level and its subject; no teacher when one of them is missing.
  TEquipe EquipeDeService(uint32_t AService) const {
    TXiService& services = *FBase->XiService();
    TEquipe equipe{FBase->RequetesServiceNotation()->NiveauDuService(AService),
                   services.NumeroMatiereDeService(AService), {}};
    if (equipe.Niveau == 0 || equipe.Matiere == 0) return equipe;
    for (const uint32_t professeur : services.NumerosProfesseursCoEnseignement(AService, true).VersTableau())
      if (professeur != 0) equipe.Professeurs.push_back(professeur);
    equipe.Professeurs = Trier(equipe.Professeurs);
    return equipe;
  }
  std::set<TEquipe> EquipesDesProgressions() const {
    std::set<TEquipe> equipes;
    for (const uint32_t progression : Numeros(Progressions())) equipes.insert(EquipeDeProgression(progression));
    return equipes;
  }
  // The teams of the subject services that have one.
  std::set<TEquipe> EquipesDesServices() const {
    std::set<TEquipe> equipes;
    const TypeListeCardinal services = FBase->XiService()->NumerosServicesDeGenre(GS_Matiere);
    for (int32_t i = 0; i < services.Count(); ++i) {
      const TEquipe equipe = EquipeDeService(services.Element(i));
      if (!equipe.Professeurs.empty()) equipes.insert(equipe);
    }
    return equipes;
  }
  // The title the service gives a default progression.
  std::string Titre(const TEquipe& AEquipe) const {
    Chaine niveau;
    FBase->XiNiveau()->GetLibelleNiveau(AEquipe.Niveau, false, niveau);
    return VersUtf8(niveau + u" - " + FBase->XiMatiere()->GetLibelle(AEquipe.Matiere));
  }
  // The progression of that title; 0 when none (or more than one).
  uint32_t ProgressionDeTitre(const Chaine& ATitre) const {
    uint32_t trouvee = 0, nombre = 0;
    for (const uint32_t progression : Numeros(Progressions()))
      if (LignesEssai::Lire(Progressions(), progression).Titre == ATitre) {
        trouvee = progression;
        ++nombre;
      }
    return nombre == 1 ? trouvee : 0;
  }
  // The subject services of the class in that subject.
  std::vector<uint32_t> ServicesDeClasse(const Chaine& AClasse, uint32_t AMatiere) const {
    std::vector<uint32_t> trouves;
    const TypeListeCardinal services = FBase->XiService()->NumerosServicesDeClasse(Classe(AClasse), false);
    for (int32_t i = 0; i < services.Count(); ++i)
      if (FBase->XiService()->EstServiceDeMatiere(services.Element(i)) &&
          FBase->XiService()->NumeroMatiereDeService(services.Element(i)) == AMatiere)
        trouves.push_back(services.Element(i));
    return trouves;
  }
};

// The services registered with the progressions' are announced to the
// client as the program registers them (mask 10).
TEST_F(ProgressionsServeurSimule, ServicesAnnoncesAuClient) {
  const struct {
    const char* Nom;
    TGUID Guid;
  } annonces[] = {
#define MK_ANNONCE(N) {#N, N::IID}
      MK_ANNONCE(IServiceOption),
      MK_ANNONCE(IServiceOrientation),
      MK_ANNONCE(IServiceOrientationEleve),
      MK_ANNONCE(IServiceProgression),
      MK_ANNONCE(IServiceRelationCahierDeTexteElement),
      MK_ANNONCE(IServiceRelationDocumentJointTAF),
      MK_ANNONCE(IServiceRelationDossierProgression),
      MK_ANNONCE(IServiceRelationDossierProgressionElement),
      MK_ANNONCE(IServiceRelationEntrepriseMetier),
      MK_ANNONCE(IServiceRelationEtablissementLV1),
      MK_ANNONCE(IServiceRelationExamenScolaireMetaMatiere),
      MK_ANNONCE(IServiceRelationFamille),
      MK_ANNONCE(IServiceRelationInspecteurDiscipline),
      MK_ANNONCE(IServiceRelationMatiereEleve),
      MK_ANNONCE(IServiceRelationMatiereEleveGEP),
      MK_ANNONCE(IServiceRelationMatiereMEFGEP),
      MK_ANNONCE(IServiceRelationMatiereMatiereGEP),
      MK_ANNONCE(IServiceRelationMetaMatiereEleve),
      MK_ANNONCE(IServiceRelationNiveauMetaMatiere),
      MK_ANNONCE(IServiceRelationOptionEtablissement),
      MK_ANNONCE(IServiceRelationOrientationEtablissement),
      MK_ANNONCE(IServiceRelationOrientationNiveau),
#undef MK_ANNONCE
  };
  for (const auto& annonce : annonces) EXPECT_TRUE(FListe->ProxyRecense(annonce.Guid)) << annonce.Nom;
}

// The default progressions twice: one new progression per team that had
// none, none for 6A's French (its teacher's own progression has exactly
// him), then nothing more; the copies agree each time.
TEST_F(ProgressionsServeurSimule, ParDefautDeuxFois) {
  // The fixture: ESSAI.PROF's own progression is that of 6A's French
  // service, whose only teacher he is.
  const uint32_t romans = ProgressionDeTitre(u"Romans d'aventure");
  ASSERT_NE(romans, 0u);
  const TEquipe propre = EquipeDeProgression(romans);
  ASSERT_EQ(propre.Professeurs.size(), 1u);
  const std::vector<uint32_t> francais6A = ServicesDeClasse(u"6A", propre.Matiere);
  ASSERT_EQ(francais6A.size(), 1u);
  ASSERT_EQ(EquipeDeService(francais6A[0]), propre);

  const std::vector<uint32_t> avant = Numeros(Progressions());
  const std::vector<uint32_t> liensAvant = Numeros(Liens());
  std::set<TEquipe> attendues;
  const std::set<TEquipe> existantes = EquipesDesProgressions();
  for (const TEquipe& equipe : EquipesDesServices())
    if (!existantes.contains(equipe)) attendues.insert(equipe);
  ASSERT_FALSE(attendues.empty());
  ASSERT_FALSE(attendues.contains(propre));
  LignesServeur();

  Service<IServiceProgression>()->CreerParDefaut();
  V lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "), V{"SERVICE IServiceProgression.CreerParDefaut"})
      << ::testing::PrintToString(lignes);
  // One progression per team, titled after its level and subject, linked
  // to its teachers; the rows there came back here.
  std::set<TEquipe> creees;
  std::set<uint32_t> nouvelles, nouveauxLiens;
  for (const uint32_t progression : Numeros(Progressions())) {
    if (std::find(avant.begin(), avant.end(), progression) != avant.end()) continue;
    const TEquipe equipe = EquipeDeProgression(progression);
    EXPECT_TRUE(creees.insert(equipe).second) << Titre(equipe);
    EXPECT_EQ(VersUtf8(LignesEssai::Lire(Progressions(), progression).Titre), Titre(equipe));
    EXPECT_EQ(LignesEssai::Lire(Progressions(), progression).ReferenceBO, Chaine());
    nouvelles.insert(Progressions().GetIdentDeNumero(progression));
  }
  EXPECT_EQ(creees, attendues);
  for (const uint32_t lien : Numeros(Liens()))
    if (std::find(liensAvant.begin(), liensAvant.end(), lien) == liensAvant.end())
      nouveauxLiens.insert(Liens().GetIdentDeNumero(lien));
  size_t professeurs = 0;
  for (const TEquipe& equipe : attendues) professeurs += equipe.Professeurs.size();
  EXPECT_EQ(nouveauxLiens.size(), professeurs);
  EXPECT_TRUE(TousNotifies(lignes, &Progressions(), GMA_Creation, nouvelles)) << ::testing::PrintToString(lignes);
  EXPECT_TRUE(TousNotifies(lignes, &Liens(), GMA_Creation, nouveauxLiens)) << ::testing::PrintToString(lignes);
  // 6A's French keeps its teacher's own progression only.
  std::vector<uint32_t> dePropre;
  for (const uint32_t progression : Numeros(Progressions()))
    if (EquipeDeProgression(progression) == propre) dePropre.push_back(progression);
  EXPECT_EQ(dePropre, std::vector<uint32_t>{romans});
  EXPECT_EQ(LignesAReferencesInvalides(), std::set<std::string>{});
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});

  // The second run finds every team's progression.
  const std::map<std::string, std::set<uint32_t>> tables = IdentsDesTables();
  Service<IServiceProgression>()->CreerParDefaut();
  lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "), V{"SERVICE IServiceProgression.CreerParDefaut"})
      << ::testing::PrintToString(lignes);
  EXPECT_EQ(Debutant(lignes, "NOTIFICATION"), V{}) << ::testing::PrintToString(lignes);
  EXPECT_EQ(IdentsDesTables(), tables);
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

// Teacher 0: the missing teacher's refusal comes back, nothing is made nor
// sent.
TEST_F(ProgressionsServeurSimule, ProfesseurZeroRefuse) {
  const uint32_t romans = ProgressionDeTitre(u"Romans d'aventure");
  ASSERT_NE(romans, 0u);
  const TEquipe propre = EquipeDeProgression(romans);
  const std::map<std::string, std::set<uint32_t>> tables = IdentsDesTables();
  LignesServeur();

  // The server's missing-article exception is no serialisable one: it
  // travels as the plain serialisable exception with its message.
  uint32_t cree = 0;
  EXPECT_EQ(MessageDe([&] {
              Service<IServiceProgression>()->CreerDeProfesseur(0, u"Contes", propre.Niveau, propre.Matiere, u"",
                                                                false, cree);
            }),
            u"Article inexistant");
  EXPECT_EQ(cree, 0u);
  const V lignes = LignesServeur();
  const V services = Debutant(lignes, "SERVICE ");
  ASSERT_EQ(services.size(), 1u) << ::testing::PrintToString(lignes);
  EXPECT_EQ(services[0].rfind("SERVICE IServiceProgression.CreerDeProfesseur 0 ", 0), 0u) << services[0];
  EXPECT_EQ(Debutant(lignes, "NOTIFICATION"), V{}) << ::testing::PrintToString(lignes);
  EXPECT_EQ(IdentsDesTables(), tables);
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

}  // namespace ProgressionsServeurSimuleTest

// The course cancellations on the real path: the simulated main server
// serves a generated base with the program's cancellation, request and
// course label services (--services-base), writing the labels' calls the
// cancellations make there; the published base's list creates the
// cancellations' facade here, whose lookups read this copy while its
// changes run on the server by idents and come back ("MA") before each
// reply. 6A's Wednesday 16:00 mathematics,
// cancelled by hand in the fixture week, gets week 12 too, which the
// timetable pages then show cancelled; a creation with a cause for a manual
// cancellation is refused on the server and its message raised here,
// neither copy changed; the course API reaches the same course on the
// server by ident, announced here before and after; twenty preventive
// cancellations made and then dropped leave none. Afterwards both copies
// agree.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "datacore/PublisherBaseXi.h"
#include "domain/OutilsAbsences.h"
#include "link/ResultatsServices.h"
#include "services/interfaces/ServiceTrv_AnnulationCours.h"
#include "services/interfaces/ServiceTrv_AnnulationCours_Direct.h"
#include "services/interfaces/ServiceTrv_Cours.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/timetable/TableTrv_AnnulationCours.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_Ponderation.h"

namespace AnnulationsCoursServeurSimuleTest {

using CopiesServeurSimule::Debutant;
using ResultatsServicesEssai::MessageDe;
using V = std::vector<std::string>;

TypeDomaine Semaine(uint8_t ASemaine) {
  TypeDomaine domaine;
  domaine.Inclure(ASemaine);
  return domaine;
}

class AnnulationsCoursServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  TXiAnnulationCours& Annulations() const { return *FBase->XiAnnulationCours(); }

  // The manual cancellation of the fixture week (11) on a mathematics
  // course; 0 when the base has none.
  uint32_t AnnulationMathematiques() const {
    TDynArray<uint32_t> numeros;
    Annulations().GetNumerosArticles(numeros);
    for (const uint32_t numero : numeros) {
      TypeAnnulationCours annulation;
      Annulations().LireArticle(numero, annulation);
      if (annulation.GenreCauseAnnulation != cacManuelle || !(annulation.DomaineAnnulation == Semaine(11))) continue;
      TypeCours cours;
      FBase->XiCours()->LireArticle(annulation.NumeroCours, cours);
      TypeMatiere matiere;
      FBase->XiMatiere()->LireArticle(cours.NumeroMatiere, matiere);
      if (matiere.Code == u"MATHS") return numero;
    }
    return 0;
  }
  std::string Ident(const TXi* ATable, uint32_t ANumero) const {
    return std::to_string(static_cast<const TXiClientServeur_*>(ATable)->GetIdentDeNumero(ANumero));
  }
};

TEST_F(AnnulationsCoursServeurSimule, FacadeIciLignesSurLeServeur) {
  // The facade is this program's own object; the direct service the
  // server's proxy.
  const IPtr<IServiceAnnulationCours> facade = ServicesInvocables::Service<IServiceAnnulationCours>(FListe);
  IPtr<IProxyServiceInvocable> proxy =
      InterfaceComme<IProxyServiceInvocable>(FListe->Proxy(IServiceAnnulationCours::IID));
  IPtr<IInterface> implementation;
  proxy->GetImplementation(implementation);
  EXPECT_TRUE(implementation);
  proxy = InterfaceComme<IProxyServiceInvocable>(FListe->Proxy(IServiceAnnulationCoursDirect::IID));
  proxy->GetImplementation(implementation);
  EXPECT_FALSE(implementation);
  const IPtr<IServiceAnnulationCoursDirect> direct = ServicesInvocables::Service<IServiceAnnulationCoursDirect>(FListe);

  const uint32_t annulation = AnnulationMathematiques();
  ASSERT_NE(annulation, 0u);
  TypeAnnulationCours ligne;
  Annulations().LireArticle(annulation, ligne);
  const uint32_t cours = ligne.NumeroCours;
  // What the timetable pages ask of a course in a week.
  EXPECT_TRUE(OutilsAbsences::CoursModifieDansSemaine(*FBase, cours, 11));
  EXPECT_FALSE(OutilsAbsences::CoursModifieDansSemaine(*FBase, cours, 12));
  LignesServeur();

  // Week 12 added to the cancellation this copy finds: the change runs on
  // the server by idents, the labels follow there, the row comes back.
  facade->AjouterPourLeCours(cours, cacManuelle, 0, Semaine(12));
  Annulations().LireArticle(annulation, ligne);
  TypeDomaine attendu = Semaine(11);
  attendu.Inclure(12);
  EXPECT_EQ(ligne.DomaineAnnulation, attendu);
  TypeDomaine annule;
  Annulations().DomaineAnnulationDeCours(cours, cCauseAnnulationManuelle, annule);
  EXPECT_TRUE(annule.Contient(12));
  EXPECT_TRUE(OutilsAbsences::CoursModifieDansSemaine(*FBase, cours, 12));
  std::vector<std::string> lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "),
            (V{"SERVICE IServiceAnnulationCoursDirect.ModifierDomaine " + Ident(&Annulations(), annulation),
               "SERVICE IServiceRelationCoursEtiquette.AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine " +
                   Ident(FBase->XiCours(), cours),
               "SERVICE IServiceRelationCoursEtiquette.SupprimerSiCoursNonAnnule " + Ident(FBase->XiCours(), cours)}));
  EXPECT_TRUE(Notifie(lignes, &Annulations(), 1, ligne.Ident)) << ::testing::PrintToString(lignes);

  // A cause given for a manual cancellation: refused on the server, its
  // message raised here, nothing written on either side.
  const uint32_t nombre = Annulations().NbArticles();
  uint32_t cree = 0;
  EXPECT_EQ(MessageDe([&] { direct->Creer(cours, cacManuelle, 5, Semaine(13), cree); }),
            u"Création annulation cours avec cause invalide");
  EXPECT_EQ(Annulations().NbArticles(), nombre);
  EXPECT_TRUE(Debutant(LignesServeur(), "NOTIFICATION MA:").empty());

  // The course API on the same course: the server's course rules reach it
  // by ident; announced here before and after.
  TAbonneCheminsEssai abonne;
  const TDynArray<Chaine> sujet = {cRacineApi, u"APICoursNormal"};
  FBase->Publisher()->Abonner(sujet, TypeCallbackNotification(&abonne, &TAbonneCheminsEssai::Recevoir));
  TypeCours ligneCours;
  FBase->XiCours()->LireArticle(cours, ligneCours);
  const uint32_t ponderation = ligneCours.NumeroPonderation;
  ASSERT_NE(ponderation, 0u);
  EXPECT_TRUE(ServicesInvocables::Service<IServiceCours>(FListe)
                  ->ModifierPonderation(cours, ponderation, DomaineComplet)
                  .EstVide());
  FBase->Publisher()->Desabonner(sujet, TypeCallbackNotification(&abonne, &TAbonneCheminsEssai::Recevoir));
  EXPECT_EQ(Debutant(LignesServeur(), "SERVICE IServiceCoursDirect."),
            V{"SERVICE IServiceCoursDirect.ModifierPonderation " + Ident(FBase->XiCours(), cours) + " " +
              Ident(FBase->XiPonderation(), ponderation)});
  EXPECT_EQ(abonne.Recus,
            (V{"AvantModification/" + std::to_string(cours), "ApresModification/" + std::to_string(cours)}));

  // Twenty preventive cancellations, then none.
  TDynArray<uint32_t> numerosCours;
  FBase->XiCours()->GetNumerosArticles(numerosCours);
  ASSERT_GE(numerosCours.Length(), 20);
  for (int32_t i = 0; i < 20; ++i) facade->DeclarerPreventive(numerosCours[i], Semaine(uint8_t(20 + i % 5)));
  lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE IServiceAnnulationCoursDirect.Creer ").size(), 20u);
  const auto preventives = [&] {
    int32_t n = 0;
    TDynArray<uint32_t> numeros;
    Annulations().GetNumerosArticles(numeros);
    for (const uint32_t numero : numeros) {
      TypeAnnulationCours a;
      Annulations().LireArticle(numero, a);
      if (a.GenreCauseAnnulation == cacTemporaire) ++n;
    }
    return n;
  };
  EXPECT_EQ(preventives(), 20);
  facade->SupprimerPreventives();
  EXPECT_EQ(preventives(), 0);
  lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE IServiceAnnulationCoursDirect.ModifierDomaineTableau ").size(), 1u);
  // The facade asks the server's labels for each of the twenty courses.
  EXPECT_GE(Debutant(lignes, "SERVICE IServiceRelationCoursEtiquette.SupprimerSiCoursNonAnnule ").size(), 20u);

  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

}  // namespace AnnulationsCoursServeurSimuleTest

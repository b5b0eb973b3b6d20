// The course API on the published base, on the real path: the client list
// makes it locally with the identifier the simulated main server gives this
// connection, and it runs the server's course rules, announcing here what
// it asked there; a deletion's rows come back before the reply.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datacore/PublisherBaseXi.h"
#include "foundation/Domaine.h"
#include "link/InvocationService.h"
#include "platform/Conversions.h"
#include "services/interfaces/ServiceTrv_Cours.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "services/timetable/ImplServiceTrv_Cours.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_Ponderation.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"

namespace APICoursServeurSimuleTest {

using V = std::vector<std::string>;

class APICoursServeurSimule : public ServicesServeurSimuleEssai {};

TEST_F(APICoursServeurSimule, FacadeLocaleSurLesReglesDuServeur) {
  IPtr<IServiceCours> service = ServicesInvocables::Service<IServiceCours>(FListe);
  auto* api = dynamic_cast<TAPICoursNormal*>(service.get());
  ASSERT_NE(api, nullptr);
  EXPECT_NE(api->IdentifiantConnexion(), 0u);
  EXPECT_EQ(api->IdentifiantConnexion(),
            OrdreIdentifiantConnexion::DemanderIdentifiantConnexion(FConnexion.Interlocuteur.get()));

  TXiCours& cours = *FBase->XiCours();
  TDynArray<uint32_t> numeros;
  cours.GetNumerosArticles(numeros);
  ASSERT_GE(numeros.Length(), 2);
  // The course deleted: one only its resource links refer to, which go
  // with it on the server.
  TXiRelationCoursRessource& liens = *FBase->XiRelationCoursRessource();
  const uint32_t c1 = numeros[0];
  uint32_t c2 = 0;
  for (const uint32_t numero : numeros)
    if (numero != c1 &&
        cours.NbReferencements(numero) == static_cast<uint32_t>(liens.NumerosRelationsDeCours(numero).Count())) {
      c2 = numero;
      break;
    }
  ASSERT_NE(c2, 0u);
  const std::string i1 = std::to_string(cours.GetIdentDeNumero(c1));
  const std::string i2 = std::to_string(cours.GetIdentDeNumero(c2));
  TAbonneCheminsEssai abonne;
  const TDynArray<Chaine> sujet = {cRacineApi, u"APICoursNormal"};
  FBase->Publisher()->Abonner(sujet, TypeCallbackNotification(&abonne, &TAbonneCheminsEssai::Recevoir));
  LignesServeur();

  // The course's own weighting given again: the rules write the course.
  TypeCours ligne;
  cours.LireArticle(c1, ligne);
  ASSERT_NE(ligne.NumeroPonderation, 0u);
  EXPECT_TRUE(service->ModifierPonderation(c1, ligne.NumeroPonderation, DomaineComplet).EstVide());
  EXPECT_EQ(CopiesServeurSimule::Debutant(LignesServeur(), "SERVICE IServiceCoursDirect."),
            V{"SERVICE IServiceCoursDirect.ModifierPonderation " + i1 + " " +
              std::to_string(FBase->XiPonderation()->GetIdentDeNumero(ligne.NumeroPonderation))});
  const TypeOptionsSuppressionCours options{cAutoriserSuppressionVerrouilles, cSupprimerAussiSurDomaineCloture};
  EXPECT_TRUE(service->Supprimer(c2, options).EstVide());
  EXPECT_EQ(CopiesServeurSimule::Debutant(LignesServeur(), "SERVICE IServiceCoursDirect."),
            V{"SERVICE IServiceCoursDirect.Supprimer " + i2});
  // The deletion came back before the reply.
  EXPECT_FALSE(cours.ArticleExiste(c2));
  FBase->Publisher()->Desabonner(sujet, TypeCallbackNotification(&abonne, &TAbonneCheminsEssai::Recevoir));
  EXPECT_EQ(abonne.Recus, (V{"AvantModification/" + std::to_string(c1), "ApresModification/" + std::to_string(c1),
                             "AvantSuppression/" + std::to_string(c2), "ApresSuppression/" + std::to_string(c2)}));
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

}  // namespace APICoursServeurSimuleTest

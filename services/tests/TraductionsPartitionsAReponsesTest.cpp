// The translations that the declarations of the marks, timetable,
// school-life and communication services from the partitions to the
// questionnaires' lists of answers give their remote calls, built over a
// school base as a proxy builds its method table: every declared path names
// a parameter (or the elements of an array), every table is one of the
// base's, and a number whose table a genre chooses lists exactly the tables
// that the base associates with that genre's values, in their order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datacore/Referencement.h"
#include "link/ProxyServiceInvocable.h"
#include "link/SerialisateursArticle.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_CoursConseilDeClasse.h"
#include "services/interfaces/ServiceTrv_DisponibiliteRencontre.h"
#include "services/interfaces/ServiceTrv_DossierMedical.h"
#include "services/interfaces/ServiceTrv_ECTSEleve.h"
#include "services/interfaces/ServiceTrv_EvaluationHistorique.h"
#include "services/interfaces/ServiceTrv_HoraireSession.h"
#include "services/interfaces/ServiceTrv_InternetListeReponse.h"
#include "services/interfaces/ServiceTrv_InternetRelationActualiteDocJointEtablissement.h"
#include "services/interfaces/ServiceTrv_InternetRelationEvenementDocJointEtablissement.h"
#include "services/interfaces/ServiceTrv_Partition.h"
#include "services/interfaces/ServiceTrv_RelationClasseSessionRencontre.h"
#include "services/interfaces/ServiceTrv_RelationClasseSimulation.h"
#include "services/interfaces/ServiceTrv_RelationDocumentJointTAF.h"
#include "services/interfaces/ServiceTrv_RelationDossierInfoMedical.h"
#include "services/interfaces/ServiceTrv_RelationDossierProgression.h"
#include "services/interfaces/ServiceTrv_RelationDossierProgressionElement.h"
#include "services/interfaces/ServiceTrv_RelationEleveElementPilier.h"
#include "services/interfaces/ServiceTrv_RelationEleveJeuCoefficient.h"
#include "services/interfaces/ServiceTrv_RelationEvaluationEleve.h"
#include "services/interfaces/ServiceTrv_RelationEvaluationSousItem.h"
#include "services/interfaces/ServiceTrv_RelationRencontreResponsable.h"
#include "services/interfaces/ServiceTrv_RelationTravailAFaireEleve.h"
#include "services/interfaces/ServiceTrv_Rencontre.h"
#include "services/interfaces/ServiceTrv_Violation.h"
#include "services/tests/BaseServicesEssai.h"

namespace TraductionsPartitionsAReponsesTest {

const TDescriptionService* const cDescriptions[] = {
    &DescriptionServicePartition,
    &DescriptionServiceRelationClasseSessionRencontre,
    &DescriptionServiceRelationClasseSimulation,
    &DescriptionServiceRencontre,
    &DescriptionServiceViolation,
    &DescriptionServiceEvaluationHistorique,
    &DescriptionServiceRelationEvaluationSousItem,
    &DescriptionServiceCoursConseilDeClasse,
    &DescriptionServiceRelationDocumentJointTAF,
    &DescriptionServiceRelationDossierProgressionElement,
    &DescriptionServiceDisponibiliteRencontre,
    &DescriptionServiceInternetRelationActualiteDocJointEtablissement,
    &DescriptionServiceInternetRelationEvenementDocJointEtablissement,
    &DescriptionServiceDossierMedical,
    &DescriptionServiceRelationDossierInfoMedical,
    &DescriptionServiceRelationDossierProgression,
    &DescriptionServiceECTSEleve,
    &DescriptionServiceRelationEleveElementPilier,
    &DescriptionServiceRelationEleveJeuCoefficient,
    &DescriptionServiceRelationEvaluationEleve,
    &DescriptionServiceRelationRencontreResponsable,
    &DescriptionServiceRelationTravailAFaireEleve,
    &DescriptionServiceHoraireSession,
    &DescriptionServiceInternetListeReponse,
};

// The description a translation's path leads to: a parameter, or the
// elements of an array parameter.
TInfoParametreServiceInvocable* AuChemin(TInfoMethodeServiceInvocable& AMethode, const Chaine& AChemin) {
  const size_t point = AChemin.find(u'.');
  TInfoParametreServiceInvocable* parametre = AMethode.ParametreParNom(AChemin.substr(0, point));
  if (parametre != nullptr && point != Chaine::npos) parametre = parametre->GetSousParametre(AChemin.substr(point + 1));
  return parametre;
}

const TTypeInfo* TypeDuParametre(const TDescriptionMethode& AMethode, const char16_t* ANom) {
  for (int32_t i = 0; i < AMethode.NombreParametres; ++i)
    if (Chaine(AMethode.Parametres[i].Nom) == ANom) return AMethode.Parametres[i].Type;
  return nullptr;
}

TEST(TraductionsPartitionsAReponses, TablesDeLaBase) {
  DeclarerServicesInterfaces();
  TBaseServicesEssai B;
  TBaseXiTrvEssai& base = B.Base();
  int32_t traductions = 0;
  int32_t tableauxDeLignes = 0;
  for (const TDescriptionService* description : cDescriptions) {
    const std::vector<IPtr<TInfoMethodeServiceInvocable>> table = ProxiesServices::ConstruireTable(*description, &base);
    // The three methods of IInterface come first.
    ASSERT_EQ(table.size(), static_cast<size_t>(description->NombreMethodes) + 3);
    for (int32_t m = 0; m < description->NombreMethodes; ++m) {
      const TDescriptionMethode& declaree = description->Methodes[m];
      for (int32_t t = 0; t < declaree.NombreTraductions; ++t) {
        const TDescriptionTraduction& traduction = declaree.Traductions[t];
        const std::string ou =
            VersUtf8(description->Nom) + "." + VersUtf8(declaree.Nom) + " " + VersUtf8(traduction.Chemin);
        ++traductions;
        TInfoParametreServiceInvocable* parametre = AuChemin(*table[m + 3], traduction.Chemin);
        ASSERT_NE(parametre, nullptr) << ou;
        ISerialisateurParametre* serialisateur = parametre->GetSerialisateur();
        switch (traduction.Genre) {
          case GenreTraduction::Numero: {
            auto* numero = dynamic_cast<TSerialisateurNumeroArticle*>(serialisateur);
            ASSERT_NE(numero, nullptr) << ou;
            EXPECT_NE(numero->FTable, nullptr) << ou;
            EXPECT_EQ(numero->FTable, base.GetTable(traduction.Tables[0]())) << ou;
            break;
          }
          case GenreTraduction::Article: {
            auto* article = dynamic_cast<TSerialisateurArticle*>(serialisateur);
            ASSERT_NE(article, nullptr) << ou;
            EXPECT_NE(article->FTable, nullptr) << ou;
            EXPECT_EQ(article->FTable, base.GetTable(traduction.Tables[0]())) << ou;
            // Rows of an array: the row the table writes is the array's
            // element, so the elements follow one another at its size.
            const Chaine chemin = traduction.Chemin;
            const size_t point = chemin.find(u'.');
            if (point != Chaine::npos) {
              const TTypeInfo* tableau = TypeDuParametre(declaree, chemin.substr(0, point).c_str());
              ASSERT_NE(tableau, nullptr) << ou;
              ASSERT_NE(tableau->TypeElement, nullptr) << ou;
              EXPECT_EQ(parametre->GetTaille(), tableau->TypeElement->Taille) << ou;
              ++tableauxDeLignes;
            }
            break;
          }
          case GenreTraduction::NumeroGenre: {
            auto* parGenre = dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(serialisateur);
            ASSERT_NE(parGenre, nullptr) << ou;
            const TTypeInfo* genre = TypeDuParametre(declaree, traduction.ParametreGenre);
            ASSERT_NE(genre, nullptr) << ou;
            std::vector<TXiClientServeur_*> associees;
            base.AssocParGenreValeurEtTable()->TablesDeGenre(genre, associees);
            EXPECT_FALSE(associees.empty()) << ou;
            EXPECT_EQ(parGenre->FTables, associees) << ou;
            break;
          }
        }
      }
    }
  }
  // Every declaration translates something; the count tells that none was
  // skipped on the way.
  EXPECT_EQ(traductions, 269);
  EXPECT_EQ(tableauxDeLignes, 3);
}

}  // namespace TraductionsPartitionsAReponsesTest

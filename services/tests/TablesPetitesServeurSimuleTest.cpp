// The small table services on the real path: the simulated main server
// serves a generated base with the program's local services, the client's
// copy calls them through the published base's proxies. An absence slot
// reads its times on the server, a publication's resource and a room
// priority's resource travel with their genre, a partial result that
// counts nothing comes back as it is, a number without row never leaves
// the client. Afterwards both copies agree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datacore/ExceptionsXi.h"
#include "foundation/ResultatOperationTableau.h"
#include "platform/DateHeure.h"
#include "services/interfaces/ServiceTrv_PrioriteRessourceGroupeDeSalles.h"
#include "services/interfaces/ServiceTrv_Publication.h"
#include "services/interfaces/ServiceTrv_SequenceAbsence.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/communication/TableTrv_Publication.h"
#include "tables/timetable/TableTrv_PrioriteRessourceGroupeDeSalles.h"
#include "tables/timetable/TableTrv_Salle.h"
#include "tables/school-life/TableTrv_SequenceAbsence.h"

namespace TablesPetitesServeurSimuleTest {

using CopiesServeurSimule::Debutant;
using LignesEssai::Lire;
using ResultatsServicesEssai::Partiel;
using V = std::vector<std::string>;

class TablesPetitesServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  uint32_t Salle() const {
    TDynArray<uint32_t> numeros;
    FBase->XiSalle()->GetNumerosArticles(numeros);
    for (const uint32_t n : numeros)
      if (n != FBase->XiSalle()->NumeroSalleVide()) return n;
    return 0;
  }
};

TEST_F(TablesPetitesServeurSimule, SequenceDAbsenceLueSurLeServeur) {
  LignesServeur();
  uint32_t n = 0;
  ServicesInvocables::Service<IServiceSequenceAbsence>(FListe)->Creer(u"Z9", u"8h30", u"9:15", SeqMatin, n);
  ASSERT_NE(n, 0u);
  const TypeSequenceAbsence sequence = Lire(*FBase->XiSequenceAbsence(), n);
  EXPECT_EQ(sequence.HeureDebutSequence, EncodeTime(8, 30, 0, 0));
  EXPECT_EQ(sequence.HeureFinSequence, EncodeTime(9, 15, 0, 0));
  EXPECT_EQ(sequence.ChaineHeureDebut, u"8h30");
  EXPECT_EQ(Debutant(LignesServeur(), "SERVICE "), V{"SERVICE IServiceSequenceAbsence.Creer"});
  ServicesInvocables::Service<IServiceSequenceAbsence>(FListe)->Supprimer(n);
  EXPECT_FALSE(FBase->XiSequenceAbsence()->ArticleExiste(n));
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

TEST_F(TablesPetitesServeurSimule, PublicationEtPrioriteAvecLeurGenre) {
  const uint32_t prof = Professeur();
  const uint32_t salle = Salle();
  ASSERT_NE(prof, 0u);
  ASSERT_NE(salle, 0u);
  TypeDomaine semaines;
  semaines.Inclure(2);
  semaines.Inclure(5);
  const IPtr<IServicePublication> publications = ServicesInvocables::Service<IServicePublication>(FListe);
  uint32_t p = 0;
  publications->Creer(ProfesseurEx, prof, gpQelActualiseHTML, 46000.5, semaines, 0, p);
  const TypePublication publication = Lire(*FBase->XiPublication(), p);
  EXPECT_EQ(publication.NumeroRessource, prof);
  EXPECT_EQ(publication.DatesPublication[1], 46000.5);
  EXPECT_EQ(publication.DatesPublication[4], 46000.5);
  EXPECT_EQ(publication.DatesPublication[2], 0);
  // Nothing counted, the partial result returned all the same.
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(publications->ModifierDatesTableau({p}, 46001, semaines, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(Lire(*FBase->XiPublication(), p).DatesPublication[4], 46001);

  uint32_t r = 0;
  ServicesInvocables::Service<IServicePrioriteRessourceGroupeDeSalles>(FListe)->Creer(
      salle, prof, TypeGenreRessource::Professeur, 1, r);
  const TypePrioriteRessourceGroupeDeSalles priorite = Lire(*FBase->XiPrioriteRessourceGroupeDeSalles(), r);
  EXPECT_EQ(priorite.NumeroGroupeDeSalles, salle);
  EXPECT_EQ(priorite.NumeroRessource, prof);
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

TEST_F(TablesPetitesServeurSimule, NumeroSansLigneJamaisEnvoye) {
  LignesServeur();
  const uint32_t sansLigne = FBase->XiPublication()->PlusGrandNumero() + 100;
  EXPECT_THROW(ServicesInvocables::Service<IServicePublication>(FListe)->Supprimer(sansLigne),
               EExceptionArticleInexistant);
  EXPECT_EQ(Debutant(LignesServeur(), "SERVICE "), V{});
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

}  // namespace TablesPetitesServeurSimuleTest

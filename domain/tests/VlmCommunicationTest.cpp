#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/VlmCommunication.h"
#include "domain/tests/DomaineEssai.h"
#include "domain/tests/ServicesVieScolaireEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/school-life/TableTrv_Communication.h"
#include "tables/school-life/TableTrv_Media.h"

namespace VlmCommunicationTest {

// The built-in medium of that origin used to send, made when the base has
// none.
uint32_t MediaPredefini(TBaseCouranteEssai& ABase, TypeOrigineCreationMedia AOrigine, const char16_t* ALibelle) {
  const uint32_t existant = ABase->XiMedia()->NumeroMediaPredefini(AOrigine, true);
  if (existant != 0) return existant;
  TypeMedia media{};
  media.OrigineCreation = AOrigine;
  media.Libelle = ALibelle;
  media.Envoi = true;
  return CreerLigne(*ABase->XiMedia(), media);
}

uint32_t Communication(TBaseCouranteEssai& ABase, uint32_t AEleve, TDateTime ADate, uint32_t AMedia,
                       uint32_t ALettreEnvoyee = 0) {
  TypeCommunication communication{};
  communication.NumeroEleve = AEleve;
  communication.Date = ADate;
  communication.NumeroMedia = AMedia;
  communication.NumeroLettreEnvoyee = ALettreEnvoyee;
  return CreerLigne(*ABase->XiCommunication(), communication);
}

std::vector<uint32_t> Numeros(const TypeListeCardinal& AListe) {
  std::vector<uint32_t> numeros;
  for (int32_t i = 0; i < AListe.Count(); ++i) numeros.push_back(AListe.Element(i));
  return numeros;
}

// A pupil's communications come in date order, whatever their order of
// creation, without those of the pupils around him; the mail-merge ones are
// those that carry a sent letter.
TEST(TCommunication, ListeDesCommunicationsDUnEleve) {
  TBaseCouranteEssai base(0);
  const uint32_t avant = base.Eleve(u"Avant");
  const uint32_t eleve = base.Eleve(u"Martin");
  const uint32_t apres = base.Eleve(u"Zola");
  const uint32_t telephone = MediaPredefini(base, OCM_Pre_Telephone, u"Téléphone");
  Communication(base, avant, EncodeDate(2025, 9, 3), telephone);
  const uint32_t troisieme = Communication(base, eleve, EncodeDate(2025, 12, 1), telephone, 4);
  const uint32_t premiere = Communication(base, eleve, EncodeDate(2025, 9, 10), telephone);
  const uint32_t deuxieme = Communication(base, eleve, EncodeDate(2025, 10, 2), telephone, 2);
  Communication(base, apres, EncodeDate(2025, 9, 4), telephone);

  TypeListeCardinal liste;
  liste.Ajouter(99);
  TCommunication::ListeCommunicationsDEleve(eleve, false, liste);
  EXPECT_EQ(Numeros(liste), (std::vector<uint32_t>{premiere, deuxieme, troisieme}));
  TCommunication::ListeCommunicationsDEleve(eleve, true, liste);
  EXPECT_EQ(Numeros(liste), (std::vector<uint32_t>{deuxieme, troisieme}));
  TCommunication::ListeCommunicationsDEleve(base.Eleve(u"Seul"), false, liste);
  EXPECT_EQ(liste.Count(), 0);
}

TEST(TCommunication, EnvoiCourrier) {
  TBaseCouranteEssai base(0);
  const uint32_t eleve = base.Eleve(u"Martin");
  const uint32_t lettre = MediaPredefini(base, OCM_Pre_Lettre, u"Courrier");
  const uint32_t mail = MediaPredefini(base, OCM_Pre_Mail, u"E-mail");
  const struct {
    const char* Nom;
    uint32_t Media;
    bool Attendu;
  } cas[] = {
      {"lettre", lettre, true}, {"courriel", mail, false}, {"sans media", 0, false}, {"media absent", 9999, false}};
  for (const auto& c : cas) {
    const uint32_t communication = Communication(base, eleve, EncodeDate(2025, 10, 1), c.Media);
    EXPECT_EQ(TCommunication::EstUnEnvoiCourrier(communication), c.Attendu) << c.Nom;
    TypeCommunication ligne{};
    ASSERT_TRUE(base->XiCommunication()->TryLireArticle(communication, ligne));
    EXPECT_EQ(TCommunication::EstUnEnvoiCourrier(ligne), c.Attendu) << c.Nom;
  }
  EXPECT_FALSE(TCommunication::EstUnEnvoiCourrier(uint32_t{0}));
  EXPECT_FALSE(TCommunication::EstUnEnvoiCourrier(uint32_t{12345}));
}

// The emptying goes on past a refused row; a refusal as a result or as an
// exception, or a base without the service, answers False.
TEST(ServiceTrv_Communication, SupprimerToutesLesCommunications) {
  TBaseCouranteEssai base(0);
  EXPECT_FALSE(ServiceTrv_Communication::SupprimerToutesLesCommunications());
  TServicesVieScolaireEssai services(base.Base);
  const struct {
    TypeReponseServiceEssai Reponse;
    bool Attendu;
  } cas[] = {{TypeReponseServiceEssai::Normale, true},
             {TypeReponseServiceEssai::ResultatErreur, false},
             {TypeReponseServiceEssai::Exception, false}};
  for (const auto& c : cas) {
    services.Journal.Reponse = c.Reponse;
    EXPECT_EQ(ServiceTrv_Communication::SupprimerToutesLesCommunications(), c.Attendu);
  }
  EXPECT_EQ(services.Appels(), std::vector<std::string>(3, "Communication.SupprimerToutes 1"));
}

}  // namespace VlmCommunicationTest

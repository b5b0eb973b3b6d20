#include "storage/people/NetTableTrv_FonctionPersonnel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_FonctionPersonnel.h"
#include "storage/tests/NetBaseMatieresEssai.h"

namespace NetTableTrv_FonctionPersonnelTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void DeclarerFonctionsPersonnel(TNetBase* ANetBase) { TInstanciateurFonctionPersonnel::Instancier(ANetBase); }

class TServiceFonctionPersonnelEssai : public TObjetInterfacable, public IServiceFonctionPersonnel {
 public:
  explicit TServiceFonctionPersonnelEssai(TXiFonctionPersonnel* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void CreerSurModele(TypeFonctionPersonnel& AFonction, uint32_t& ANumeroCree) override {
    AFonction.Ident = FProchainIdent++;
    ANumeroCree = FTable->CreerArticle(AFonction);
    FCrees.push_back(AFonction);
  }
  std::vector<TypeFonctionPersonnel> FCrees;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceFonctionPersonnelEssai, IServiceFonctionPersonnel>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiFonctionPersonnel* FTable;
  uint32_t FProchainIdent = 100;
};

struct CasGenreAvant21 {
  const char* Octets;  // origin byte, genre byte
  TypeGenreFonctionPersonnel Genre;
};

}  // namespace

TEST(NetTableTrv_FonctionPersonnel, ClasseSelonVersion) {
  const std::pair<std::vector<uint8_t>, const char*> cas[] = {
      {{20}, "nil"},
      {{20, 0, 0, 0}, "TNetFonctionPersonnelTrvAvant2100"},
      {{21}, "TNetFonctionPersonnel"},
  };
  for (const auto& [version, classe] : cas) {
    TContexteMatieresEssai contexte(
        PMK_TARVIK, CreerVersion(TOpenArray<uint8_t>(version.data(), static_cast<int32_t>(version.size()))),
        DeclarerFonctionsPersonnel);
    EXPECT_EQ(contexte.ClasseNetXi(u"FONCTIONPERSONNEL"), classe);
  }
  EXPECT_EQ(TContexteMatieresEssai(PMK_QEL, CreerVersion({19, 9}), DeclarerFonctionsPersonnel)
                .ClasseNetXi(u"FONCTIONPERSONNEL"),
            "TNetFonctionPersonnelTrvAvant2000");
}

TEST(NetTableTrv_FonctionPersonnel, EnregistrementCourantEcritEtRelu) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerFonctionsPersonnel);
  TypeFonctionPersonnel fonction{};
  fonction.Ident = 5;
  fonction.OrigineCreation = OCFP_Surveillant;
  fonction.Nom = u"AE";
  fonction.GenreFonction = FP_Encadrement;
  const std::string hex = contexte.Ecrire(u"FONCTIONPERSONNEL", &fonction);
  EXPECT_EQ(hex, "05000000" "04" "020000004145" "04");
  TypeFonctionPersonnel lu{};
  contexte.Lire(u"FONCTIONPERSONNEL", hex, &lu);
  EXPECT_EQ(lu.OrigineCreation, OCFP_Surveillant);
  EXPECT_EQ(lu.Nom, u"AE");
  EXPECT_EQ(lu.GenreFonction, FP_Encadrement);
  IPtr<IResultat> erreur;
  contexte.LireArticle(u"FONCTIONPERSONNEL", "41725469" "06000000" "00" "020000004146" "07", erreur);
  EXPECT_NE(MessagesErreur(erreur).find("Valeur 7 inconnue pour le champ GenreFonction"), std::string::npos)
      << MessagesErreur(erreur);
}

TEST(NetTableTrv_FonctionPersonnel, GenresAvant21) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({20, 5}), DeclarerFonctionsPersonnel);
  const CasGenreAvant21 cas[] = {
      {"0000", FP_Aucune},         {"0001", FP_Direction},  {"0002", FP_VieScolaire}, {"0003", FP_Encadrement},
      {"0004", FP_Autre},          {"0005", FP_Administratif}, {"0083", FP_Encadrement},
      // The social worker's function is "other", whatever was stored.
      {"0205", FP_Autre},
      // An unknown genre leaves the article's value.
      {"0006", FP_VieScolaire},
  };
  for (const CasGenreAvant21& c : cas) {
    const std::string octets = c.Octets;
    const std::string hex = "05000000" + octets.substr(0, 2) + "0100000041" + octets.substr(2, 2);
    TypeFonctionPersonnel lu{};
    lu.GenreFonction = FP_VieScolaire;
    contexte.Lire(u"FONCTIONPERSONNEL", hex, &lu);
    EXPECT_EQ(lu.GenreFonction, c.Genre) << c.Octets;
  }
}

TEST(NetTableTrv_FonctionPersonnel, NomEnChaineCourteAvant20) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({13}), DeclarerFonctionsPersonnel);
  TypeFonctionPersonnel lu{};
  contexte.Lire(u"FONCTIONPERSONNEL", "08000000" "01" + HexCourte("Prof", 30) + "01", &lu);
  EXPECT_EQ(lu.Ident, 8u);
  EXPECT_EQ(lu.OrigineCreation, OCFP_Professeur);
  EXPECT_EQ(lu.Nom, u"Prof");
  EXPECT_EQ(lu.GenreFonction, FP_Direction);
}

TEST(NetTableTrv_FonctionPersonnel, FonctionsPredefinies) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerFonctionsPersonnel);
  TBaseXiTrv* base = contexte.BaseXi.get();
  TXiFonctionPersonnel* fonctions = base->XiFonctionPersonnel();
  TListeProxiesServicesInvocables services;
  auto* objet = new TServiceFonctionPersonnelEssai(fonctions);
  IServiceFonctionPersonnel& service = *objet;
  IInterface& proxy = service;
  services.RecenserProxy(IServiceFonctionPersonnel::IID, &proxy);
  base->SetServices(&services);
  // A user's "Proviseur" is taken as the predefined function and keeps its
  // own origin.
  TypeFonctionPersonnel proviseur;
  fonctions->InitialiserArticle(proviseur);
  proviseur.Ident = 9;
  proviseur.Nom = u"Proviseur";
  const uint32_t numeroProviseur = fonctions->CreerArticle(proviseur);

  base->InitialiserArticlesInitiaux(TXiFonctionPersonnel::StaticClass(), true);
  EXPECT_TRUE(objet->FCrees.empty());

  base->InitialiserArticlesInitiaux(TXiFonctionPersonnel::StaticClass(), false);
  ASSERT_EQ(objet->FCrees.size(), 4u);
  EXPECT_EQ(objet->FCrees[0].Nom, u"Professeur");
  EXPECT_EQ(objet->FCrees[0].OrigineCreation, OCFP_Professeur);
  EXPECT_EQ(objet->FCrees[0].GenreFonction, FP_Autre);
  EXPECT_EQ(objet->FCrees[1].Nom, u"Assistante sociale");
  EXPECT_EQ(objet->FCrees[1].GenreFonction, FP_Administratif);
  EXPECT_EQ(objet->FCrees[3].Nom, u"CPE");
  EXPECT_EQ(objet->FCrees[3].GenreFonction, FP_VieScolaire);
  EXPECT_TRUE(fonctions->EstFonctionProtegee(numeroProviseur));
  TypeFonctionPersonnel lu;
  fonctions->LireArticle(numeroProviseur, lu);
  EXPECT_EQ(lu.OrigineCreation, OCFP_Utilisateur);
  EXPECT_NE(fonctions->NumeroFonctionProfesseur(), 0u);
  EXPECT_EQ(fonctions->NumeroFonctionProfesseur(), fonctions->GetNumeroFonctionDOrigine(OCFP_Professeur));

  // A second run creates nothing.
  base->InitialiserArticlesInitiaux(TXiFonctionPersonnel::StaticClass(), false);
  EXPECT_EQ(objet->FCrees.size(), 4u);
  base->SetServices(nullptr);
}

}  // namespace NetTableTrv_FonctionPersonnelTest

#include "storage/timetable/NetTableTrv_RelationCoursRessource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"
#include "platform/Guid.h"
#include "services/interfaces/ServiceTrv_PrecisionDroit.h"
#include "storage/common/Type_ChaineCourte16.h"
#include "storage/tests/ChaineCourteEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_Ponderation.h"
#include "tables/timetable/TableTrv_Salle.h"

namespace NetTableTrv_RelationCoursRessourceTest {

using namespace NetTableEssai;

namespace {

class TServicePrecisionDroitRelationCoursRessourceEssai : public TObjetInterfacable, public IServicePrecisionDroit {
 public:
  TServicePrecisionDroitRelationCoursRessourceEssai() : TObjetInterfacable(true) {}
  void Creer(TypeGenrePrecisionDroit AGenre, const TypePrecisionDroitPour& APour, const TypePrecisionDroitSur& ASur,
             uint32_t& ANumeroCree) override {
    if (FEchec) throw Exception(u"refus");
    FAppels.push_back({AGenre, APour.Genre, APour.NumeroPour, ASur.Genre, ASur.NumeroSur});
    ANumeroCree = 1;
  }
  struct Appel {
    TypeGenrePrecisionDroit Genre;
    TypeGenrePrecisionDroitPour GenrePour;
    uint32_t NumeroPour;
    TypeGenrePrecisionDroitSur GenreSur;
    uint32_t NumeroSur;
  };
  std::vector<Appel> FAppels;
  bool FEchec = false;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServicePrecisionDroitRelationCoursRessourceEssai, IServicePrecisionDroit>(this, AIID,
                                                                                                         AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TClass RelationCoursRessourceEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurRelationCoursRessource::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"RELATIONCOURSRESSOURCE");
  return net != nullptr ? net->ClassType() : nullptr;
}

// The rows a course resource refers to.
struct TLignesRelationCoursRessourceEssai {
  explicit TLignesRelationCoursRessourceEssai(TBaseXiTrv* ABase) {
    NumeroCours = CreerLigne(*ABase->XiCours(), Cours);
    NumeroSalle = CreerLigne(*ABase->XiSalle(), Salle);
    NumeroProfesseur = CreerLigne(*ABase->XiProfesseur(), Professeur);
    NumeroAlternance = CreerLigne(*ABase->XiAlternance(), Alternance);
    NumeroPonderation = CreerLigne(*ABase->XiPonderation(), Ponderation);
    NumeroMatiere = CreerLigne(*ABase->XiMatiere(), Matiere);
  }
  TypeCours Cours{};
  TypeSalle Salle{};
  TypeProfesseur Professeur{};
  TypeAlternance Alternance{};
  TypePonderation Ponderation{};
  TypeMatiere Matiere{};
  uint32_t NumeroCours, NumeroSalle, NumeroProfesseur, NumeroAlternance, NumeroPonderation, NumeroMatiere;
};

}  // namespace

TEST(NetTableTrv_RelationCoursRessource, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TLignesRelationCoursRessourceEssai lignes(base.get());
  auto net = Mapping<TNetRelationCoursRessource>(base.get(), base->XiRelationCoursRessource(),
                                                 u"RELATIONCOURSRESSOURCE");
  TypeRelationCoursRessource relation{};
  relation.Ident = 0x21;
  relation.NumeroCours = lignes.NumeroCours;
  relation.GenreRessource = TypeGenreRessource::Salle;
  relation.NumeroRessource = lignes.NumeroSalle;
  relation.NomGroupe = u"G1";
  relation.DomaineRelation = TypeDomaine::DepuisImage(0x06);
  relation.NumeroAlternance = lignes.NumeroAlternance;
  relation.NumeroPonderation = 0;
  relation.NumeroMatiere = lignes.NumeroMatiere;
  relation.RessourceObligatoire = true;
  const std::string hexa = "21000000" + Hexa32(lignes.Cours.Ident) + Hexa32(lignes.Salle.Ident) + "04" +
                           ChaineCourteEssai::ChaineFormatee(u"G1") + "0600000000000000" +
                           Hexa32(lignes.Alternance.Ident) + "00000000" + Hexa32(lignes.Matiere.Ident) + "01";
  EXPECT_EQ(Ecrire(*net, relation), hexa);
  const auto lu = Lire<TypeRelationCoursRessource>(*net, hexa);
  EXPECT_EQ(lu.NumeroCours, lignes.NumeroCours);
  EXPECT_EQ(lu.GenreRessource, TypeGenreRessource::Salle);
  EXPECT_EQ(lu.NumeroRessource, lignes.NumeroSalle);
  EXPECT_EQ(lu.NomGroupe, u"G1");
  EXPECT_EQ(lu.DomaineRelation.Image(), 0x06u);
  EXPECT_EQ(lu.NumeroAlternance, lignes.NumeroAlternance);
  EXPECT_EQ(lu.NumeroPonderation, 0u);
  EXPECT_EQ(lu.NumeroMatiere, lignes.NumeroMatiere);
  EXPECT_TRUE(lu.RessourceObligatoire);
}

TEST(NetTableTrv_RelationCoursRessource, GenreInvalide) {
  auto base = NouvelleBaseXiTrvEssai();
  TLignesRelationCoursRessourceEssai lignes(base.get());
  auto net = Mapping<TNetRelationCoursRessource>(base.get(), base->XiRelationCoursRessource(),
                                                 u"RELATIONCOURSRESSOURCE");
  TypeNetRelationCoursRessource stocke{};
  stocke.Ident = 4;
  stocke.IdentCours = lignes.Cours.Ident;
  stocke.IdentRessource = lignes.Salle.Ident;
  stocke.GenreRessource = 7;
  stocke.IdentAlternance = lignes.Alternance.Ident;
  stocke.IdentMatiere = lignes.Matiere.Ident;
  TypeRelationCoursRessource lu{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lu, erreur, 0);
  EXPECT_EQ(static_cast<uint8_t>(lu.GenreRessource), 7);
  EXPECT_EQ(lu.NumeroRessource, 0u);
  EXPECT_EQ(lu.NumeroCours, lignes.NumeroCours);
  EXPECT_NE(Messages(erreur).find("Relation cours ressource: genre invalide"), std::string::npos)
      << Messages(erreur);
  // Such a row has no resource table to be written through.
  TypeNetRelationCoursRessource ecrit{};
  net->ConvertirVersNet(lu, ecrit, erreur, 1, 0);
  EXPECT_EQ(ecrit.GenreRessource, 7);
  EXPECT_EQ(ecrit.IdentRessource, 0u);
  EXPECT_EQ(ecrit.IdentCours, lignes.Cours.Ident);
  EXPECT_NE(Messages(erreur).find("Ressource inexistante"), std::string::npos) << Messages(erreur);
}

TEST(NetTableTrv_RelationCoursRessource, AnciensFormatsEtDroitDuProprietaire) {
  EXPECT_EQ(VersUtf8(GUIDToString(IServicePrecisionDroit::IID)), "{6DF05687-ED38-4C2C-A9A2-C4500193D075}");
  auto base = NouvelleBaseXiTrvEssai();
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  auto* droits = new TServicePrecisionDroitRelationCoursRessourceEssai();
  IServicePrecisionDroit* interfaceDroits = droits;
  services.RecenserProxy(IServicePrecisionDroit::IID, interfaceDroits);
  TLignesRelationCoursRessourceEssai lignes(base.get());
  auto qel = Mapping<TNetRelationCoursRessourceQELAvant20_0_0>(base.get(), base->XiRelationCoursRessource(),
                                                               u"RELATIONCOURSRESSOURCE");
  TypeNetRelationCoursRessourceQELAvant20_0_0 stocke{};
  stocke.Ident = 8;
  stocke.IdentCours = lignes.Cours.Ident;
  stocke.IdentRessource = lignes.Professeur.Ident;
  stocke.GenreRessource = 0;
  TypeChaineCourte16 nom{};
  Type_ChaineCourte16::DepuisChaine(nom, u"Demi-groupe");
  stocke.NomGroupe = nom;
  stocke.IdentAlternance = lignes.Alternance.Ident;
  stocke.IdentPonderation = lignes.Ponderation.Ident;
  stocke.IdentMatiere = lignes.Matiere.Ident;
  stocke.IdentProfesseurProprietaire = lignes.Professeur.Ident;
  TypeRelationCoursRessource lu{};
  IPtr<IResultat> erreur;
  qel->ConvertirDepuisNet(stocke, lu, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(lu.NomGroupe, u"Demi-groupe");
  EXPECT_EQ(lu.NumeroRessource, lignes.NumeroProfesseur);
  EXPECT_EQ(lu.NumeroPonderation, lignes.NumeroPonderation);
  ASSERT_EQ(droits->FAppels.size(), 1u);
  EXPECT_EQ(droits->FAppels[0].Genre, GPD_SuppressionCours);
  EXPECT_EQ(droits->FAppels[0].GenrePour, GPDP_Professeur);
  EXPECT_EQ(droits->FAppels[0].NumeroPour, lignes.NumeroProfesseur);
  EXPECT_EQ(droits->FAppels[0].GenreSur, GPDS_Cours);
  EXPECT_EQ(droits->FAppels[0].NumeroSur, lignes.NumeroCours);
  // An owner missing from the base gets nothing and is not reported; a
  // failing service leaves the row read.
  stocke.IdentProfesseurProprietaire = 6060;
  qel->ConvertirDepuisNet(stocke, lu, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(droits->FAppels.size(), 1u);
  stocke.IdentProfesseurProprietaire = lignes.Professeur.Ident;
  droits->FEchec = true;
  EXPECT_NO_THROW(qel->ConvertirDepuisNet(stocke, lu, erreur, 0));
  EXPECT_EQ(lu.NumeroCours, lignes.NumeroCours);
  // The oldest timetable record reads the same fields, without owner.
  auto qel1602 = Mapping<TNetRelationCoursRessourceQELAvant16_0_3>(base.get(), base->XiRelationCoursRessource(),
                                                                   u"RELATIONCOURSRESSOURCE");
  TypeNetRelationCoursRessourceQELAvant16_0_3 stocke1602{};
  stocke1602.Ident = 9;
  stocke1602.IdentCours = lignes.Cours.Ident;
  stocke1602.IdentRessource = lignes.Salle.Ident;
  stocke1602.GenreRessource = 4;
  stocke1602.NomGroupe = nom;
  stocke1602.IdentAlternance = lignes.Alternance.Ident;
  stocke1602.IdentMatiere = lignes.Matiere.Ident;
  stocke1602.RessourceObligatoire = true;
  TypeRelationCoursRessource lu1602{};
  qel1602->ConvertirDepuisNet(stocke1602, lu1602, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(lu1602.NumeroRessource, lignes.NumeroSalle);
  EXPECT_EQ(lu1602.NomGroupe, u"Demi-groupe");
  EXPECT_TRUE(lu1602.RessourceObligatoire);
  // A grades base's course-teacher pair is a teacher resource.
  auto vlm = Mapping<TNetRelationCoursProfesseurVLMAvant20_0_0>(base.get(), base->XiRelationCoursRessource(),
                                                                u"RELATIONCOURSRESSOURCE");
  const std::string paire = "0A000000" + Hexa32(lignes.Cours.Ident) + Hexa32(lignes.Professeur.Ident);
  const auto luVlm = Lire<TypeRelationCoursRessource>(*vlm, paire);
  EXPECT_EQ(luVlm.Ident, 10u);
  EXPECT_EQ(luVlm.NumeroCours, lignes.NumeroCours);
  EXPECT_EQ(luVlm.GenreRessource, TypeGenreRessource::Professeur);
  EXPECT_EQ(luVlm.NumeroRessource, lignes.NumeroProfesseur);
  base->SetServices(nullptr);
}

TEST(NetTableTrv_RelationCoursRessource, ChoixDuFormat) {
  EXPECT_EQ(RelationCoursRessourceEssaiClasse(PMK_QEL, {16, 0, 2, 0}),
            TNetRelationCoursRessourceQELAvant16_0_3::StaticClass());
  EXPECT_EQ(RelationCoursRessourceEssaiClasse(PMK_QEL, {16, 0, 3, 0}),
            TNetRelationCoursRessourceQELAvant20_0_0::StaticClass());
  EXPECT_EQ(RelationCoursRessourceEssaiClasse(PMK_QEL, {20, 0, 0, 0}), TNetRelationCoursRessource::StaticClass());
  EXPECT_EQ(RelationCoursRessourceEssaiClasse(PMK_VIRAMEL, {8, 0, 0, 0}), nullptr);
  EXPECT_EQ(RelationCoursRessourceEssaiClasse(PMK_VIRAMEL, {10, 0, 0, 0}),
            TNetRelationCoursProfesseurVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(RelationCoursRessourceEssaiClasse(PMK_VIRAMEL, {12, 0, 0, 0}),
            TNetRelationCoursProfesseurVLMAvant20_0_0::StaticClass());
  EXPECT_EQ(RelationCoursRessourceEssaiClasse(PMK_TARVIK, {20, 0, 0, 0}), TNetRelationCoursRessource::StaticClass());
}

}  // namespace NetTableTrv_RelationCoursRessourceTest

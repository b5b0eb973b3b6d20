#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_ContenuDeCours.h"
#include "services/interfaces/ServiceTrv_VisaCahierDeTexte.h"
#include "storage/lesson-book/NetTableTrv_CahierDeTexte.h"
#include "storage/common/NetTableTrv_TexteVlmAvant1200.h"
#include "storage/tests/ChaineCourteEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/lesson-book/TableTrv_CategorieCahierDeTexte.h"
#include "tables/timetable/TableTrv_Cours.h"

namespace NetTableTrv_CahierDeTexteTest {

using namespace NetTableEssai;

namespace {

// Records the calls of both services; each may be told to refuse.
class TServicesCahierDeTexteEssai : public TObjetInterfacable,
                                    public IServiceContenuDeCours,
                                    public IServiceVisaCahierDeTexte {
 public:
  TServicesCahierDeTexteEssai() : TObjetInterfacable(true) {}
  void CreerDeCahierDeTexte(uint32_t ANumeroCahierDeTexte, uint32_t ANumeroCategorie, const Chaine& ATitre,
                            const Chaine& ALibelle, uint32_t& ANumeroCree) override {
    FContenus += std::to_string(ANumeroCahierDeTexte) + " " + std::to_string(ANumeroCategorie) + " [" +
                 VersUtf8(ATitre) + "] [" + VersUtf8(ALibelle) + "];";
    if (FRefuser) throw Exception(u"refus");
    ANumeroCree = 1;
  }
  void CreerSurModele(TypeVisaCahierDeTexte& AVisa, uint32_t& ANumeroCree) override {
    FVisas += std::to_string(AVisa.NumeroCahierDeTexte) + " " + std::to_string(AVisa.GenreIndividu) + " " +
              std::to_string(AVisa.NumeroIndividu) + " " + std::to_string(AVisa.DateVisa) + ";";
    if (FRefuser) throw Exception(u"refus");
    ANumeroCree = 1;
  }
  std::string FContenus;
  std::string FVisas;
  bool FRefuser = false;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServicesCahierDeTexteEssai, IServiceContenuDeCours, IServiceVisaCahierDeTexte>(
               this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// A base with a course, a category, the services and the old texts table.
struct TContexteCahierDeTexteEssai {
  TContexteCahierDeTexteEssai() : Base(NouvelleBaseXiTrvEssai()), Service(new TServicesCahierDeTexteEssai()) {
    NumeroCours = CreerLigne(*Base->XiCours(), Cours);
    Categorie.Libelle = u"Cat";
    NumeroCategorie = CreerLigne(*Base->XiCategorieCahierDeTexte(), Categorie);
    Base->SetServices(&Services);
    // Cast through a reference: Service is never null, and a pointer cast to a
    // virtually derived interface would add a null test the compiler then
    // follows into an uninitialised branch.
    Services.RecenserProxy(IServiceContenuDeCours::IID, &static_cast<IServiceContenuDeCours&>(*Service));
    Services.RecenserProxy(IServiceVisaCahierDeTexte::IID, &static_cast<IServiceVisaCahierDeTexte&>(*Service));
    Textes = new TXiTexteVlmAvant1200();
    Base->AjouterTable(Textes);
    TypeTexteVlmAvant1200 texte{};
    texte.Chaine = u"abc";
    CreerLigne(*Textes, texte);
    IdentTexte = texte.Ident;
  }
  ~TContexteCahierDeTexteEssai() { Base->SetServices(nullptr); }

  std::unique_ptr<TBaseXiTrvEssai> Base;
  TListeProxiesServicesInvocables Services;
  TServicesCahierDeTexteEssai* Service;
  TXiTexteVlmAvant1200* Textes;
  TypeCours Cours{};
  TypeCategorieCahierDeTexte Categorie{};
  uint32_t NumeroCours = 0;
  uint32_t NumeroCategorie = 0;
  uint32_t IdentTexte = 0;
};

}  // namespace

TEST(NetTableTrv_CahierDeTexte, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeCours cours{};
  const uint32_t numeroCours = CreerLigne(*base->XiCours(), cours);
  auto net = Mapping<TNetCahierDeTexte>(base.get(), base->XiCahierDeTexte(), u"CAHIERDETEXTE");
  TypeCahierDeTexte cahier{};
  cahier.Ident = 3;
  cahier.NumeroCours = numeroCours;
  cahier.Domaine = TypeDomaine::DepuisImage(0x0200);
  cahier.Publie = true;
  cahier.CommentairePrive = u"vu";
  const std::string hexa = "03000000" + Hexa32(cours.Ident) + "0002000000000000" "01" "02000000" "7675";
  EXPECT_EQ(Ecrire(*net, cahier), hexa);
  const auto lu = Lire<TypeCahierDeTexte>(*net, hexa);
  EXPECT_EQ(lu.NumeroCours, numeroCours);
  EXPECT_EQ(lu.Domaine.Image(), 0x0200u);
  EXPECT_TRUE(lu.Publie);
  EXPECT_EQ(lu.CommentairePrive, u"vu");

  // The course is required.
  TypeNetCahierDeTexte stocke{};
  stocke.Ident = 4;
  stocke.IdentCours = 999;
  TypeCahierDeTexte converti{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, converti, erreur, 0);
  EXPECT_EQ(converti.NumeroCours, 0u);
  EXPECT_NE(Messages(erreur).find("IDENT = 999"), std::string::npos) << Messages(erreur);
}

TEST(NetTableTrv_CahierDeTexte, AnciensContenusDesBasesNotes) {
  TContexteCahierDeTexteEssai contexte;
  TBaseXiTrvEssai* base = contexte.Base.get();
  // Below 11: an aligned record of 280 bytes read raw.
  std::string hexa = "07000000" "05" "5469747265";
  hexa += std::string(2 * 250, '0');
  hexa += Hexa32(contexte.Categorie.Ident) + Hexa32(contexte.IdentTexte) + Hexa32(contexte.Cours.Ident) +
          "06000000000000" "01";
  ASSERT_EQ(hexa.size(), 2u * 280);
  const auto ancien = ChaineCourteEssai::LireStocke<TypeNetCahierDeTexteVLMAvant11_0_0>(
      &TypeInfo_TypeNetCahierDeTexteVLMAvant11_0_0, hexa, false);
  auto net10 = Mapping<TNetCahierDeTexteVLMAvant11_0_0>(base, base->XiCahierDeTexte(), u"CAHIERDETEXTE");
  TypeCahierDeTexte cahier{};
  cahier.CommentairePrive = u"neuf";
  IPtr<IResultat> erreur;
  net10->ConvertirDepuisNet(ancien, cahier, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(cahier.Ident, 7u);
  EXPECT_EQ(cahier.NumeroCours, contexte.NumeroCours);
  EXPECT_EQ(cahier.Domaine.Image(), 0x06u);
  EXPECT_TRUE(cahier.Publie);
  EXPECT_EQ(cahier.CommentairePrive, u"neuf");
  net10->ApresLectureArticle(const_cast<TypeNetCahierDeTexteVLMAvant11_0_0*>(&ancien), 21, erreur, &cahier);
  EXPECT_EQ(contexte.Service->FContenus,
            "21 " + std::to_string(contexte.NumeroCategorie) +
                " [Titre] [<html>\r\n<head></head><body>\r\n<div>abc</div>\r\n</body></html>];");

  // 11.x: the same text as it is; nothing for an entry of ident 0 or an
  // entry that holds nothing.
  contexte.Service->FContenus.clear();
  TypeNetCahierDeTexteVLMAvant12_0_0 stocke12{};
  stocke12.Ident = 8;
  stocke12.IdentContenu = contexte.IdentTexte;
  auto net11 = Mapping<TNetCahierDeTexteVLMAvant12_0_0>(base, base->XiCahierDeTexte(), u"CAHIERDETEXTE");
  net11->ApresLectureArticle(&stocke12, 22, erreur, &cahier);
  EXPECT_EQ(contexte.Service->FContenus, "22 0 [] [abc];");
  contexte.Service->FContenus.clear();
  stocke12.IdentContenu = 0;
  net11->ApresLectureArticle(&stocke12, 23, erreur, &cahier);
  stocke12.Ident = 0;
  stocke12.IdentContenu = contexte.IdentTexte;
  net11->ApresLectureArticle(&stocke12, 24, erreur, &cahier);
  EXPECT_EQ(contexte.Service->FContenus, "");
}

TEST(NetTableTrv_CahierDeTexte, VisasEtContenusAvantTarvik) {
  TContexteCahierDeTexteEssai contexte;
  TBaseXiTrvEssai* base = contexte.Base.get();
  TypePersonnel personnel{};
  const uint32_t numeroPersonnel = CreerLigne(*base->XiPersonnel(), personnel);
  auto net = Mapping<TNetCahierDeTexteVLMAvantTarvik>(base, base->XiCahierDeTexte(), u"CAHIERDETEXTE");
  TypeNetCahierDeTexteVLMAvantTarvik stocke{};
  stocke.Ident = 9;
  stocke.Titre = u"T";
  stocke.Contenu = u"<p>x</p>";
  stocke.IdentCategorie = contexte.Categorie.Ident;
  stocke.IdentCours = contexte.Cours.Ident;
  stocke.DateVisa = 45000.0;
  stocke.Domaine = TypeDomaine::DepuisImage(0x08);
  TypeCahierDeTexte cahier{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, cahier, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(cahier.Domaine.Image(), 0x08u);
  // A visa date without staff member: a visa of the administration.
  net->ApresLectureArticle(&stocke, 31, erreur, &cahier);
  EXPECT_EQ(contexte.Service->FVisas, "31 " + std::to_string(tGI_Administratif) + " 0 45000.000000;");
  EXPECT_EQ(contexte.Service->FContenus,
            "31 " + std::to_string(contexte.NumeroCategorie) + " [T] [<p>x</p>];");

  // A staff member: a visa of the staff; refusals are swallowed.
  contexte.Service->FVisas.clear();
  contexte.Service->FContenus.clear();
  contexte.Service->FRefuser = true;
  stocke.DateVisa = 0;
  stocke.IdentPersonnel = personnel.Ident;
  stocke.Titre.clear();
  stocke.Contenu.clear();
  stocke.IdentCategorie = 0;
  EXPECT_NO_THROW(net->ApresLectureArticle(&stocke, 32, erreur, &cahier));
  EXPECT_EQ(contexte.Service->FVisas,
            "32 " + std::to_string(tGI_Personnel) + " " + std::to_string(numeroPersonnel) + " 0.000000;");
  EXPECT_EQ(contexte.Service->FContenus, "");
}

namespace {

TClass CahierDeTexteEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurCahierDeTexte::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"CAHIERDETEXTE");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_CahierDeTexte, ChoixDuFormat) {
  EXPECT_EQ(CahierDeTexteEssaiClasse(PMK_VIRAMEL, {10}), TNetCahierDeTexteVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(CahierDeTexteEssaiClasse(PMK_VIRAMEL, {11, 9}), TNetCahierDeTexteVLMAvant12_0_0::StaticClass());
  EXPECT_EQ(CahierDeTexteEssaiClasse(PMK_VIRAMEL, {19}), TNetCahierDeTexteVLMAvantTarvik::StaticClass());
  EXPECT_EQ(CahierDeTexteEssaiClasse(PMK_VIRAMEL, {20}), TNetCahierDeTexte::StaticClass());
  EXPECT_EQ(CahierDeTexteEssaiClasse(PMK_QEL, {19}), nullptr);
  EXPECT_EQ(CahierDeTexteEssaiClasse(PMK_TARVIK, {20, 0, 0, 0}), TNetCahierDeTexte::StaticClass());
}

}  // namespace NetTableTrv_CahierDeTexteTest

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/DictionnaireConvertisseurs.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceVlm_RelationCoursRessource.h"
#include "storage/common/ConvertisseurCoursVLMAvantTarvik.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/timetable/NetTableTrv_Cours.h"
#include "storage/tests/ChaineCourteEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/timetable/TableTrv_LibelleCours.h"
#include "tables/structure/TableTrv_Modalite.h"
#include "tables/timetable/TableTrv_Ponderation.h"
#include "tables/timetable/TableTrv_RelationCours.h"
#include "tables/timetable/TableTrv_Salle.h"
#include "tables/timetable/TableTrv_Site.h"

namespace NetTableTrv_CoursTest {

using namespace NetTableEssai;

namespace {

// The rows a course refers to, one of each.
struct TReferencesCoursEssai {
  explicit TReferencesCoursEssai(TBaseXiTrv& ABase) {
    TypeMatiere matiere{};
    Matiere = CreerLigne(*ABase.XiMatiere(), matiere);
    IdentMatiere = matiere.Ident;
    TypePonderation ponderation{};
    Ponderation = CreerLigne(*ABase.XiPonderation(), ponderation);
    IdentPonderation = ponderation.Ident;
    TypeAlternance alternance{};
    Alternance = CreerLigne(*ABase.XiAlternance(), alternance);
    IdentAlternance = alternance.Ident;
    TypeModalite modalite{};
    Modalite = CreerLigne(*ABase.XiModalite(), modalite);
    IdentModalite = modalite.Ident;
    TypeSite site{};
    Site = CreerLigne(*ABase.XiSite(), site);
    IdentSite = site.Ident;
    TypeCalendrier calendrier{};
    Calendrier = CreerLigne(*ABase.XiCalendrier(), calendrier);
    IdentCalendrier = calendrier.Ident;
    TypeLibelleCours libelle{};
    Libelle = CreerLigne(*ABase.XiLibelleCours(), libelle);
    IdentLibelle = libelle.Ident;
  }
  uint32_t Matiere, Ponderation, Alternance, Modalite, Site, Calendrier, Libelle;
  uint32_t IdentMatiere, IdentPonderation, IdentAlternance, IdentModalite, IdentSite, IdentCalendrier, IdentLibelle;
};

class TServiceRelationCoursRessourceEssai : public TObjetInterfacable, public IServiceRelationCoursRessource {
 public:
  TServiceRelationCoursRessourceEssai() : TObjetInterfacable(true) {}
  IServiceRelationCoursRessource* CommeInterface() { return this; }
  void Creer(uint32_t ANumeroCours, uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource,
             uint32_t& ANumeroCree) override {
    FAppels += std::to_string(ANumeroCours) + " " + std::to_string(ANumeroRessource) + " " +
               std::to_string(static_cast<int>(AGenreRessource)) + ";";
    ANumeroCree = 1;
  }
  void CreerPourLibelleSalle(uint32_t ANumeroCours, const Chaine& ALibelleSalle) override {
    FAppels += std::to_string(ANumeroCours) + " salle " + VersUtf8(ALibelleSalle) + ";";
  }
  std::string FAppels;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceRelationCoursRessourceEssai, IServiceRelationCoursRessource>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

}  // namespace

TEST(NetTableTrv_Cours, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  const TReferencesCoursEssai refs(*base);
  auto net = Mapping<TNetCours>(base.get(), base->XiCours(), u"COURS");
  TypeCours cours{};
  cours.Ident = 5;
  cours.IdentQeL = 0x11;
  cours.StatutCours = ConseilDeClasse;
  cours.ChoixSemaine = TypeChoixSemaine{TypeSemaineFrequence::S2};
  cours.DomaineCours = TypeDomaine::DepuisImage(0x06);
  cours.DomainePotentiel = TypeDomaine::DepuisImage(0x0E);
  cours.DomaineAppel = TypeDomaine::DepuisImage(0x02);
  cours.DomaineAppelSaisieProf = TypeDomaine::DepuisImage(0x04);
  cours.Place = 10;
  cours.Duree = 2;
  cours.NumeroLibelle = refs.Libelle;
  cours.Etat = TypeEtatCours::Pose;
  cours.Periode = SemaineAB;
  cours.RaisonEchec = TypeRaisonEchec::PasEnEchec;
  cours.ModeRepartition = TypeModeRepartition::Alterne;
  cours.ModeRepartitionReel = TypeModeRepartition::Simple;
  cours.Parente = CoursPere;
  cours.NumeroCoursPere = 99;
  cours.IdentifiantCours = 77;
  cours.ModaliteDElection = TypeModaliteDElection::Obligatoire;
  cours.AvecInterClasse = true;
  cours.InfosCours = TypeInfosCours{0, 9};
  cours.DerniereModif = 2.0;
  cours.Fractionnable = true;
  cours.NumeroMatiere = refs.Matiere;
  cours.NumeroSite = refs.Site;
  cours.NumeroPonderation = refs.Ponderation;
  cours.NumeroAlternance = refs.Alternance;
  cours.NumeroModalite = refs.Modalite;
  cours.NumeroCalendrier = refs.Calendrier;
  cours.StatusExportationViraMel = SJV_NonExporte;
  cours.StatutExportationSTSWEB = SESTS_ManuelNonExporter;
  cours.CoEnseignement = true;
  cours.ImpressionMonoBloc = TypeImpsMonoBloc{TISC_Groupes};
  cours.ImpressionSeancesProfs = TISP_Groupes;
  cours.VerrouJaune = true;
  const std::string hexa = "05000000" "11000000" "01" "02"
                           "0600000000000000" "0E00000000000000" "0200000000000000" "0400000000000000"
                           "0A000000" "02000000" + Hexa32(refs.IdentLibelle) +
                           "02" "02" "0B" "02" "01" "01" "4D000000" "02" "01" "0102" "0000000000000040" "01" +
                           Hexa32(refs.IdentMatiere) + Hexa32(refs.IdentSite) + Hexa32(refs.IdentPonderation) +
                           Hexa32(refs.IdentAlternance) + Hexa32(refs.IdentModalite) + Hexa32(refs.IdentCalendrier) +
                           "00" "02" "01" "01" "00" "02" "03" "01";
  ASSERT_EQ(hexa.size(), 2u * 109);
  EXPECT_EQ(Ecrire(*net, cours), hexa);

  const auto lu = Lire<TypeCours>(*net, hexa);
  EXPECT_EQ(lu.IdentQeL, 0x11u);
  EXPECT_EQ(lu.StatutCours, ConseilDeClasse);
  EXPECT_TRUE(lu.ChoixSemaine == cours.ChoixSemaine);
  EXPECT_EQ(lu.DomainePotentiel.Image(), 0x0Eu);
  EXPECT_EQ(lu.DomaineAppelSaisieProf.Image(), 0x04u);
  EXPECT_EQ(lu.NumeroLibelle, refs.Libelle);
  EXPECT_EQ(lu.RaisonEchec, TypeRaisonEchec::PasEnEchec);
  EXPECT_EQ(lu.Parente, CoursPere);
  // The father is not stored.
  EXPECT_EQ(lu.NumeroCoursPere, 0u);
  EXPECT_TRUE(lu.InfosCours == cours.InfosCours);
  EXPECT_EQ(lu.NumeroCalendrier, refs.Calendrier);
  EXPECT_EQ(lu.ImpressionSeancesProfs, TISP_Groupes);
  EXPECT_TRUE(lu.VerrouJaune);

  // A damaged parenthood reads as a simple course, reported; a missing
  // subject is reported; missing optional references are not.
  TypeNetCours stocke{};
  stocke.Ident = 6;
  stocke.Parente = static_cast<TypeParenteCours>(9);
  stocke.IdentMatiere = 4242;
  stocke.IdentPonderation = refs.IdentPonderation;
  stocke.IdentAlternance = refs.IdentAlternance;
  stocke.IdentModalite = refs.IdentModalite;
  TypeCours converti{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, converti, erreur, 0);
  EXPECT_EQ(converti.Parente, CoursSimple);
  EXPECT_EQ(converti.NumeroMatiere, 0u);
  EXPECT_NE(Messages(erreur).find("Valeur 9 inconnue pour le champ Parente"), std::string::npos) << Messages(erreur);
  EXPECT_NE(Messages(erreur).find("IDENT = 4242"), std::string::npos) << Messages(erreur);
  EXPECT_EQ(Messages(erreur).find("TXiSite"), std::string::npos) << Messages(erreur);
}

TEST(NetTableTrv_Cours, AnciensStatutsEtCoursDesBasesNotes) {
  struct Cas {
    uint8_t Ancien;
    TypeStatutCours Attendu;
  };
  const Cas kCas[] = {{0, EnseignementNormal},       {1, EnseignementAnnule},    {2, EnseignementRemplacement},
                      {3, EnseignementPermanence},   {5, EnseignementNormal},    {255, EnseignementNormal}};
  for (const Cas& c : kCas) EXPECT_EQ(NetTableTrv_Cours::StatutDeAncienStatut(c.Ancien), c.Attendu) << int(c.Ancien);

  auto base = NouvelleBaseXiTrvEssai();
  const TReferencesCoursEssai refs(*base);
  // A grades base 11.x: the potential weeks follow the course's, placed,
  // simple, no father.
  auto net11 = Mapping<TNetCoursVLMAvant20_0_0>(base.get(), base->XiCours(), u"COURS");
  TypeNetCoursVLMAvant20_0_0 stocke{};
  stocke.Ident = 8;
  stocke.IdentQEL = 3;
  stocke.IdentMatiere = refs.IdentMatiere;
  stocke.Place = 12;
  stocke.Duree = 2;
  stocke.Periode = SemaineA;
  stocke.DomaineCours = TypeDomaine::DepuisImage(0x1E);
  stocke.DomaineAppel = TypeDomaine::DepuisImage(0x02);
  stocke.StatutCours = 1;
  TypeCours cours{};
  cours.Parente = CoursFils;
  cours.NumeroCoursPere = 4;
  IPtr<IResultat> erreur;
  net11->ConvertirDepuisNet(stocke, cours, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(cours.StatutCours, EnseignementAnnule);
  EXPECT_EQ(cours.IdentQeL, 3u);
  EXPECT_EQ(cours.NumeroMatiere, refs.Matiere);
  EXPECT_EQ(cours.DomainePotentiel.Image(), 0x1Eu);
  EXPECT_EQ(cours.Etat, TypeEtatCours::Pose);
  EXPECT_EQ(cours.Parente, CoursSimple);
  EXPECT_EQ(cours.NumeroCoursPere, 0u);

  // Below 11: an aligned record of 84 bytes read raw, 7-byte weeks widened;
  // the potential weeks, state and parenthood keep the new row's values.
  std::string hexa = "09000000" "04000000" + Hexa32(refs.IdentMatiere) + "00000000" "00000000" "0C000000"
                     "01000000" "01" "06000000000000" "03" "423132";
  hexa += std::string(2 * 27, '0');
  hexa += "0A000000000000" "03" "04000000000000" "0000";
  ASSERT_EQ(hexa.size(), 2u * 84);
  const auto ancien =
      ChaineCourteEssai::LireStocke<TypeNetCoursVLMAvant11_0_0>(&TypeInfo_TypeNetCoursVLMAvant11_0_0, hexa, false);
  auto net10 = Mapping<TNetCoursVLMAvant11_0_0>(base.get(), base->XiCours(), u"COURS");
  TypeCours nouveau{};
  nouveau.DomainePotentiel = TypeDomaine::DepuisImage(0x80);
  nouveau.Etat = TypeEtatCours::APoser;
  nouveau.Parente = CoursPere;
  net10->ConvertirDepuisNet(ancien, nouveau, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(nouveau.Ident, 9u);
  EXPECT_EQ(nouveau.Periode, SemaineB);
  EXPECT_EQ(nouveau.DomaineCours.Image(), 0x06u);
  EXPECT_EQ(nouveau.DomaineAppel.Image(), 0x0Au);
  EXPECT_EQ(nouveau.DomaineAppelSaisieProf.Image(), 0x04u);
  EXPECT_EQ(nouveau.StatutCours, EnseignementPermanence);
  EXPECT_EQ(nouveau.DomainePotentiel.Image(), 0x80u);
  EXPECT_EQ(nouveau.Etat, TypeEtatCours::APoser);
  EXPECT_EQ(nouveau.Parente, CoursPere);
}

TEST(NetTableTrv_Cours, PereReconstruitDepuisLesLiens) {
  auto base = NouvelleBaseXiTrvEssai();
  TXiCours* table = base->XiCours();
  TypeCours pere{};
  pere.Parente = CoursPere;
  pere.IdentifiantCours = 40;
  const uint32_t numeroPere = CreerLigne(*table, pere);
  TypeCours fils{};
  fils.Parente = CoursFils;
  fils.IdentifiantCours = 900;
  const uint32_t numeroFils = CreerLigne(*table, fils);
  TypeCours orphelin{};
  orphelin.Parente = CoursFils;
  const uint32_t numeroOrphelin = CreerLigne(*table, orphelin);
  TypeRelationCours lien{};
  lien.NumeroCoursPere = numeroPere;
  lien.NumeroCoursFils = numeroFils;
  CreerLigne(*base->XiRelationCours(), lien);

  auto net = Mapping<TNetCours>(base.get(), table, u"COURS");
  IPtr<IResultat> erreur;
  for (uint32_t numero : {numeroPere, numeroFils, numeroOrphelin}) net->ApresLectureArticle(nullptr, numero, erreur, nullptr);
  EXPECT_EQ(table->NumeroCoursPereDe(numeroPere), numeroPere);
  EXPECT_EQ(table->NumeroCoursPereDe(numeroFils), numeroPere);
  // A child that no link names keeps no father.
  EXPECT_EQ(table->NumeroCoursPereDe(numeroOrphelin), 0u);
  EXPECT_GE(table->IdentifiantCoursMax(), 900u);

  // A change from the main server: a course without father gets the one
  // its link names, or itself; the identifier counter follows.
  TypeCours change{};
  change.IdentifiantCours = 1500;
  const uint32_t numeroChange = CreerLigne(*table, change);
  net->SignalerChangementArticle(GMA_Creation, numeroChange, nullptr);
  EXPECT_EQ(table->NumeroCoursPereDe(numeroChange), numeroChange);
  EXPECT_EQ(table->IdentifiantCoursMax(), 1500u);
  net->SignalerChangementArticle(GMA_Modification, numeroOrphelin, nullptr);
  EXPECT_EQ(table->NumeroCoursPereDe(numeroOrphelin), numeroOrphelin);
  // Nothing for a deletion.
  TypeCours efface{};
  efface.IdentifiantCours = 2000;
  const uint32_t numeroEfface = CreerLigne(*table, efface);
  net->SignalerChangementArticle(GMA_Suppression, numeroEfface, nullptr);
  EXPECT_EQ(table->NumeroCoursPereDe(numeroEfface), 0u);
  EXPECT_EQ(table->IdentifiantCoursMax(), 1500u);
}

namespace {

TClass CoursEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion,
                        bool* AConvertisseur = nullptr) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurCours::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  if (AConvertisseur != nullptr) {
    TDictionnaireConvertisseurs* dictionnaire = contexte.Base->GetDictionnaireConvertisseurs();
    *AConvertisseur =
        dictionnaire != nullptr && dictionnaire->Get(TConvertisseurCoursVLMAvantTarvik::cNom) != nullptr;
  }
  TNetXi* net = contexte.Base->GetNetXiParNom(u"COURS");
  return net != nullptr ? net->ClassType() : nullptr;
}

// Records, in ATrace, the table whose built-in rows it is asked for.
class TGestionnaireCoursEssai : public TGestionnaireArticlesInitiauxTarvik {
 public:
  TGestionnaireCoursEssai(TBaseXi* ABase, std::string* ATrace, const char* ANom)
      : TGestionnaireArticlesInitiauxTarvik(ABase), FTrace(ATrace), FNom(ANom) {}
  void InitialiserArticlesSpeciaux(bool AServeur) override {
    *FTrace += std::string(FNom) + (AServeur ? "+" : "-") + ";";
  }
  std::string* FTrace;
  const char* FNom;
};

}  // namespace

TEST(NetTableTrv_Cours, ChoixDuFormat) {
  bool convertisseur = false;
  EXPECT_EQ(CoursEssaiClasse(PMK_QEL, {15, 9}), TNetCoursQELAvant1600::StaticClass());
  EXPECT_EQ(CoursEssaiClasse(PMK_QEL, {19}, &convertisseur), TNetCoursQELAvantTarvik::StaticClass());
  EXPECT_FALSE(convertisseur);
  EXPECT_EQ(CoursEssaiClasse(PMK_VIRAMEL, {10}, &convertisseur), TNetCoursVLMAvant11_0_0::StaticClass());
  EXPECT_TRUE(convertisseur);
  EXPECT_EQ(CoursEssaiClasse(PMK_VIRAMEL, {19}, &convertisseur), TNetCoursVLMAvant20_0_0::StaticClass());
  EXPECT_TRUE(convertisseur);
  EXPECT_EQ(CoursEssaiClasse(PMK_VIRAMEL, {20}), TNetCours::StaticClass());
  EXPECT_EQ(CoursEssaiClasse(PMK_TARVIK, {19}), nullptr);
  EXPECT_EQ(CoursEssaiClasse(PMK_TARVIK, {20, 0, 0, 0}), TNetCours::StaticClass());
}

TEST(NetTableTrv_Cours, BaseNotes11RessourcesLieesApresLaLecture) {
  TContexteStockageEssai contexte;
  TBaseXiTrv& base = *contexte.BaseXi;
  const TReferencesCoursEssai refs(base);
  TypeClasse classe{};
  const uint32_t numeroClasse = CreerLigne(*base.XiClasse(), classe);
  TypeGroupe groupe{};
  const uint32_t numeroGroupe = CreerLigne(*base.XiGroupe(), groupe);
  TListeProxiesServicesInvocables services;
  base.SetServices(&services);
  auto* service = new TServiceRelationCoursRessourceEssai();
  services.RecenserProxy(IServiceRelationCoursRessource::IID, service->CommeInterface());
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurCours::Instancier(ANetBase); };
  contexte.Base->Ouvrir(PMK_VIRAMEL, {11, 5});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"COURS");
  ASSERT_NE(net, nullptr);

  // Two courses behind their "ArTi" markers, field by field (116 bytes):
  // one with a class, a group and the room "B12", one with a room only.
  const auto enregistrement = [&](uint32_t AIdent, uint32_t AIdentClasse, uint32_t AIdentGroupe) {
    std::string hexa = "41725469" + Hexa32(AIdent) + "00000000" + Hexa32(refs.IdentMatiere) + Hexa32(AIdentClasse) +
                       Hexa32(AIdentGroupe) + "01000000" "01000000" "00" "0200000000000000" "0300" "420031003200";
    hexa += std::string(4 * 27, '0');
    hexa += "0000000000000000" "00" "0000000000000000";
    return hexa;
  };
  const std::string hexa = enregistrement(61, classe.Ident, groupe.Ident) + enregistrement(62, 0, 0);
  ASSERT_EQ(hexa.size(), 2u * 2 * (4 + 116));
  TBytesStream flux(Octets(hexa));
  TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false, nullptr);
  for (int i = 0; i < 2; ++i) {
    IPtr<IResultat> erreur;
    net->LireArticle(&f, erreur);
    EXPECT_FALSE(erreur) << Messages(erreur);
  }
  TXiCours* cours = base.XiCours();
  const uint32_t premier = cours->GetNumeroDIdent(61);
  const uint32_t second = cours->GetNumeroDIdent(62);
  ASSERT_NE(premier, 0u);
  ASSERT_NE(second, 0u);
  // Simple courses are their own fathers once read.
  EXPECT_EQ(cours->NumeroCoursPereDe(premier), premier);
  EXPECT_EQ(service->FAppels, "");

  contexte.Base->GetDictionnaireConvertisseurs()->TraiterPostLecture();
  EXPECT_EQ(service->FAppels, std::to_string(premier) + " " + std::to_string(numeroClasse) + " 2;" +
                                  std::to_string(premier) + " " + std::to_string(numeroGroupe) + " 1;" +
                                  std::to_string(premier) + " salle B12;");
  base.SetServices(nullptr);
}

TEST(NetTableTrv_Cours, AnciensCoursNotesPreparentLesLignesReferencees) {
  for (const uint8_t majeure : {10, 19}) {
    TContexteStockageEssai contexte;
    std::string trace;
    TBaseXi* base = contexte.BaseXi.get();
    const std::pair<TClass, const char*> tables[] = {
        {TXiModalite::StaticClass(), "modalite"}, {TXiSalle::StaticClass(), "salle"},
        {TXiAlternance::StaticClass(), "alternance"}, {TXiPonderation::StaticClass(), "ponderation"},
        {TXiSite::StaticClass(), "site"}};
    for (const auto& [classe, nom] : tables)
      base->DeclarerGestionnaireArticlesInitiaux(classe, new TGestionnaireCoursEssai(base, &trace, nom));
    contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurCours::Instancier(ANetBase); };
    contexte.Base->Ouvrir(PMK_VIRAMEL, {majeure});
    TNetXi* net = contexte.Base->GetNetXiParNom(u"COURS");
    ASSERT_NE(net, nullptr);
    IPtr<IResultat> erreur;
    net->AvantLecture(erreur);
    EXPECT_EQ(trace, "alternance-;site-;salle-;ponderation-;modalite-;") << int(majeure);
  }
}

}  // namespace NetTableTrv_CoursTest

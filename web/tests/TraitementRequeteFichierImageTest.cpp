#include "web/TraitementRequeteFichierImage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "domain/I_RapportTrv.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/ObjetInterfacable.h"
#include "http/BlackListServeurHttp.h"
#include "http/tests/ServeurTraitementsEssai.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "shell/OptionsProduits.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "web/AnalyseRequeteXML.h"
#include "web/ServicesEchangeWeb.h"
#include "web/SessionUtilisateurXMLVlm.h"
#include "web/tests/EcoleConnexionEssai.h"
#include "web/tests/NavigateurSessionsEssai.h"
#include "web/tests/PublicationGraphesEssai.h"

namespace TraitementRequeteFichierImageTest {

TEST(TraitementRequeteFichierImage, CheminsAcceptesParLeFiltre) {
  const struct {
    const char16_t* Chemin;
    bool Accepte;
  } cas[] = {
      {u"/Telechargements/images/image.png", true},
      {u"/Telechargements/images/image.png?x=1", true},
      {u"/Telechargements/images/image.png/autre", true},
      // This case only, right after the leading "/".
      {u"/telechargements/images/image.png", false},
      {u"/Telechargements/Images/image.png", false},
      {u"/x/Telechargements/images/image.png", false},
      {u"Telechargements/images/image.png", false},
      {u"//Telechargements/images/image.png", false},
      {u"/Telechargements/images/image.jpg", false},
      {u"", false},
  };
  TFiltreRequeteFichierImage filtre;
  for (const auto& c : cas) EXPECT_EQ(filtre.EstConcernePar(c.Chemin), c.Accepte) << VersUtf8(c.Chemin);
}

// What the handler asked of the engine, for the last report.
struct TDemandeEssai {
  int Rapports = 0;
  TypeCibleRapport GenreCible = impCibleEcran;
  int32_t Largeur = -1;
  int32_t Hauteur = -1;
  TOptionsRapport Rapport;
  std::vector<TypeGenreGrapheResultats> Graphes;
  TOptionsGraphe Graphe;
  TSourceImprimableEleveClasse Source;
  bool PagesLiberees = false;
};

// An engine whose page 1 is the text "<width>x<height>", or which fails.
class TRapportEssai : public TObjetInterfacable, public IRapportTrv, private IPagesRapport {
 public:
  TRapportEssai(TCibleRapportEcran& ACible, TDemandeEssai& ADemande, bool AEchec)
      : TObjetInterfacable(true), FCible(ACible), FDemande(ADemande), FEchec(AEchec) {}
  TOptionsRapport& OptionsRapport() override { return FDemande.Rapport; }
  TOptionsGraphe& AjouterGraphe(TypeGenreGrapheResultats AGenre) override {
    FDemande.Graphes.push_back(AGenre);
    return FDemande.Graphe;
  }
  void RemplacerSources(const TSourceImprimableEleveClasse& ASource) override { FDemande.Source = ASource; }
  bool Executer() override {
    FDemande.GenreCible = FCible.GenreCible;
    FDemande.Largeur = FCible.LargeurImage;
    FDemande.Hauteur = FCible.HauteurImage;
    if (FEchec) throw Exception(u"Panne du moteur");
    return FCible.Lancer(*this);
  }
  void LibererPages() override { FDemande.PagesLiberees = true; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TRapportEssai, IRapportTrv>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  bool PagesGenerees() const override { return FGenerees; }
  void GenererPages() override { FGenerees = true; }
  bool ValiderGeneration() override { return FGenerees; }
  std::vector<uint8_t> RendrePageEnPng(int32_t, int32_t ALargeur, int32_t AHauteur) override {
    const std::string texte = std::to_string(ALargeur) + "x" + std::to_string(AHauteur);
    return std::vector<uint8_t>(texte.begin(), texte.end());
  }

  TCibleRapportEcran& FCible;
  TDemandeEssai& FDemande;
  bool FEchec;
  bool FGenerees = false;
};

class TFabriqueRapportEssai : public TObjetInterfacable, public IFabriqueRapportTrv {
 public:
  TFabriqueRapportEssai() : TObjetInterfacable(true) {}
  IPtr<IRapportTrv> CreerRapport(TCibleRapportEcran& ACible) override {
    ++Demande.Rapports;
    Demande.Graphes.clear();
    return IPtr<IRapportTrv>(new TRapportEssai(ACible, Demande, Echec));
  }
  TDemandeEssai Demande;
  bool Echec = false;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TFabriqueRapportEssai, IFabriqueRapportTrv>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// The small school of the login with its graphs published, its session
// table, a recording engine and a server whose only route is the images'.
class FichierImage : public ::testing::Test {
 protected:
  void SetUp() override {
    AnciennesOptions = GOptionsApplicationServeurHttp;
    GOptionsApplicationServeurHttp.ChiffrementNumeroRessource = true;
    TSingletonDictionnaireExtensions::AjouterExtension(IFabriqueRapportTrv::IID,
                                                       IPtr<IInterface>(Fabrique->CommeInterface()));
    TServicesEchangeWeb& services = ServicesEchangeWeb();
    services.AnalyseRequeteXML = &Table;
    services.BlackList = &BlackList;
    Serveur.Serveur.Aiguilleur()->AjouterFiltre(new TFiltreRequeteFichierImage, new TTraitementRequeteFichierImage);
    AutreEleve = CreerLigneAvec(*Ecole.B->XiEleve(), &TypeEleve::Nom, Chaine(u"AUTRE"));
    TypePeriodeNotation periode{};
    periode.Libelle = u"Trimestre d'essai";
    Periode = CreerLigne(*Ecole.B->XiPeriodeNotation(), periode);
  }
  void TearDown() override {
    ServicesEchangeWeb() = TServicesEchangeWeb();
    TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueRapportTrv::IID);
    GOptionsApplicationServeurHttp = AnciennesOptions;
  }

  TNavigateurSessionsEssai Connecter(TypeGenreEspace AEspace, ChaineVue ALogin, ChaineVue AMotDePasse) {
    TNavigateurSessionsEssai navigateur{Table, 0, 0, Chaine(), HttpErreurRequete_Aucune};
    navigateur.Connecter(AEspace, ALogin, AMotDePasse);
    EXPECT_TRUE(navigateur.Connecte()) << VersUtf8(ALogin);
    return navigateur;
  }
  std::string RefEleve(const TNavigateurSessionsEssai& ANavigateur, uint32_t AEleve) {
    return VersUtf8(ANavigateur.Reference(Ecole.B->XiEleve()->GetIdentDeNumero(AEleve)));
  }
  std::string RefPeriode(const TNavigateurSessionsEssai& ANavigateur) {
    return VersUtf8(ANavigateur.Reference(Ecole.B->XiPeriodeNotation()->GetIdentDeNumero(Periode)));
  }
  ReponseBruteEssai Image(const TNavigateurSessionsEssai& ANavigateur, const std::string& ARequete) {
    return Serveur.Echanger("GET /Telechargements/images/image.png?Session=" + std::to_string(ANavigateur.Session) +
                            "&" + ARequete + " HTTP/1.1\r\nHost: x\r\n\r\n");
  }
  static void Refusee(const ReponseBruteEssai& AReponse, const char* ACas) {
    EXPECT_EQ(AReponse.Statut, 404) << ACas << "\n" << AReponse.Brut;
    EXPECT_EQ(AReponse.Entete("content-length"), "0") << ACas;
    EXPECT_EQ(AReponse.Corps, "") << ACas;
  }

  TEcoleConnexionEssai Ecole;
  TPublicationGraphesEssai Graphes{*Ecole.B->XiPublicationSurInternet()};
  TFabriqueSessionUtilisateurXML Fabriques{[this]() { return Ecole.Registre(); }};
  Objet_AnalyseRequeteXML Table{&Fabriques};
  TBlackListNavigateurEssai BlackList;
  IPtr<TFabriqueRapportEssai> Fabrique{new TFabriqueRapportEssai};
  ServeurTraitementsEssai Serveur;
  TypeOptionsApplicationServeurHttp AnciennesOptions{};
  uint32_t AutreEleve = 0;
  uint32_t Periode = 0;
};

// The spider graph of a period, for a child of the guardian: the size capped,
// the options of the spider graph, the marking choice above 4 made 2.
TEST_F(FichierImage, AraigneeDUnEnfantSurUnePeriode) {
  const TNavigateurSessionsEssai parent = Connecter(Espace_Parent, u"martin", u"Parent78");
  const ReponseBruteEssai reponse =
      Image(parent, "L=5000&H=0&G=0&N=7&R=" + RefEleve(parent, Ecole.Eleve) + "&P=" + RefPeriode(parent));
  ASSERT_EQ(reponse.Statut, 200) << reponse.Brut;
  EXPECT_EQ(reponse.Corps, "1920x0");
  EXPECT_EQ(reponse.Entete("content-type").rfind("application/octet-stream", 0), 0u) << reponse.Entete("content-type");
  const TDemandeEssai& d = Fabrique->Demande;
  EXPECT_EQ(d.Rapports, 1);
  EXPECT_EQ(d.GenreCible, impCiblePublication);
  EXPECT_EQ(d.Graphes, std::vector<TypeGenreGrapheResultats>{GGR_Araignee});
  EXPECT_EQ(d.Source.NumeroEleve, Ecole.Eleve);
  EXPECT_EQ(d.Source.NumeroPeriode, Periode);
  EXPECT_EQ(d.Source.ChoixNotation, 2);
  EXPECT_EQ(d.Rapport.MargeHaut, 0.5);
  EXPECT_EQ(d.Rapport.MargeBas + d.Rapport.MargeGauche + d.Rapport.MargeDroite, 0.0);
  EXPECT_FALSE(d.Rapport.FDebugTrace);
  EXPECT_EQ(d.Graphe.TaillePolice, 10);
  EXPECT_EQ(d.Graphe.Genre, GGR_Araignee);
  EXPECT_TRUE(d.Graphe.LigneMatieresEnPied && d.Graphe.TitreNominatif && d.Graphe.AvecServicesNonAffiches);
  EXPECT_EQ(d.Graphe.OrdreMatieres, TypeOrdreMatieresGraphe::Bulletin);
  EXPECT_TRUE(d.Graphe.AvecMoyenneClasse);
  // The general averages as the publication says: off until published.
  EXPECT_FALSE(d.Graphe.AvecMoyenneGeneraleClasse || d.Graphe.AvecMoyenneGeneraleEleve);
  Graphes.Reglage(u"PublierMoyGeneraleEleve", 0, true);
  ASSERT_EQ(Image(parent, "G=1&N=3&R=" + RefEleve(parent, Ecole.Eleve)).Statut, 200);
  EXPECT_TRUE(d.Graphe.AvecMoyenneGeneraleEleve);
  EXPECT_FALSE(d.Graphe.AvecMoyenneGeneraleClasse);
  // Any kind but 3 is the spider graph; no period: the school year.
  EXPECT_EQ(d.Graphes, std::vector<TypeGenreGrapheResultats>{GGR_Araignee});
  EXPECT_EQ(d.Source.ChoixNotation, 3);
  EXPECT_EQ(d.Source.NumeroPeriode, 0u);
  EXPECT_EQ(d.Source.DateDebut, Ecole.B->ParametresAnnee()->GetPremiereDate());
  EXPECT_EQ(d.Source.DateFin, Ecole.B->ParametresAnnee()->GetDerniereDate());
  EXPECT_EQ(Image(parent, "L=-4&H=9000&R=" + RefEleve(parent, Ecole.Eleve)).Corps, "0x1200");
}

// The bar chart: the year, the default marking whatever "N" says, its own
// options; a pupil sees his own.
TEST_F(FichierImage, HistogrammeDeLElevesurLAnnee) {
  const TNavigateurSessionsEssai eleve = Connecter(Espace_Eleve, u"zola", u"Eleve56");
  const ReponseBruteEssai reponse =
      Image(eleve, "L=800&H=600&G=3&N=4&R=" + RefEleve(eleve, Ecole.Eleve) + "&P=" + RefPeriode(eleve));
  ASSERT_EQ(reponse.Statut, 200) << reponse.Brut;
  EXPECT_EQ(reponse.Corps, "800x600");
  const TDemandeEssai& d = Fabrique->Demande;
  EXPECT_EQ(d.Graphes, std::vector<TypeGenreGrapheResultats>{GGR_Histogramme});
  EXPECT_EQ(d.Source.NumeroPeriode, 0u);
  EXPECT_EQ(d.Source.ChoixNotation, 2);
  EXPECT_EQ(d.Source.DateDebut, Ecole.B->ParametresAnnee()->GetPremiereDate());
  EXPECT_EQ(d.Graphe.Genre, GGR_Histogramme);
  EXPECT_TRUE(d.Graphe.LargeurDynamique && d.Graphe.AvecValeursSurBarres && d.Graphe.AvecLibellesBarres);
  EXPECT_EQ(d.Graphe.OrdreMatieres, TypeOrdreMatieresGraphe::Alphabetique);
  EXPECT_FALSE(d.Graphe.AvecMoyenneClasse);
}

TEST_F(FichierImage, RefusEn404SansCorps) {
  const TNavigateurSessionsEssai parent = Connecter(Espace_Parent, u"martin", u"Parent78");
  const TNavigateurSessionsEssai eleve = Connecter(Espace_Eleve, u"zola", u"Eleve56");
  const TNavigateurSessionsEssai professeur = Connecter(Espace_Professeur, u"dupont", u"Secret12");
  const TNavigateurSessionsEssai anonyme{Table, 0, 0, Chaine(), HttpErreurRequete_Aucune};
  Refusee(Image(parent, "G=0&R=" + RefEleve(parent, AutreEleve)), "l'élève d'une autre famille");
  Refusee(Image(eleve, "G=0&R=" + RefEleve(eleve, AutreEleve)), "un autre élève");
  Refusee(Image(professeur, "G=0&R=" + RefEleve(professeur, Ecole.Eleve)), "un professeur");
  Refusee(Image(anonyme, "G=0&R=" + std::to_string(Ecole.B->XiEleve()->GetIdentDeNumero(Ecole.Eleve))),
          "sans session");
  Refusee(Image(parent, "G=0"), "sans élève");
  Refusee(Image(parent, "G=0&R=" + RefEleve(parent, 9999)), "élève inexistant");
  Graphes.Reglage(u"Graphe", GGR_Histogramme, false);
  Refusee(Image(parent, "G=3&R=" + RefEleve(parent, Ecole.Eleve)), "histogramme non publié");
  EXPECT_EQ(Image(parent, "G=0&R=" + RefEleve(parent, Ecole.Eleve)).Statut, 200);
  Graphes.PublierOnglet(Espace_Parent, false);
  Refusee(Image(parent, "G=0&R=" + RefEleve(parent, Ecole.Eleve)), "onglet non publié");
  EXPECT_EQ(Image(eleve, "G=0&R=" + RefEleve(eleve, Ecole.Eleve)).Statut, 200);
  // The engine's failure, and no engine at all.
  const int rapports = Fabrique->Demande.Rapports;
  Fabrique->Echec = true;
  Refusee(Image(eleve, "G=0&R=" + RefEleve(eleve, Ecole.Eleve)), "moteur en panne");
  EXPECT_EQ(Fabrique->Demande.Rapports, rapports + 1);
  EXPECT_TRUE(Fabrique->Demande.PagesLiberees);
  TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueRapportTrv::IID);
  Refusee(Image(eleve, "G=0&R=" + RefEleve(eleve, Ecole.Eleve)), "sans moteur");
  // None of these was an undecipherable reference.
  TypeEnregistrementBlackList entree;
  if (BlackList.LireEnregistrement(TypeClientBlackList{u"127.0.0.1", Chaine()}, entree)) {
    EXPECT_EQ(entree.ChiffrementRessourceIncorrect, 0);
  }
}

// An altered pupil or period costs the client a blacklist event.
TEST_F(FichierImage, ReferenceAltereeEnListeNoire) {
  const TNavigateurSessionsEssai parent = Connecter(Espace_Parent, u"martin", u"Parent78");
  std::string eleve = RefEleve(parent, Ecole.Eleve);
  std::string altere = eleve;
  altere[3] = altere[3] == 'A' ? 'B' : 'A';
  Refusee(Image(parent, "G=0&R=" + altere), "élève altéré");
  TypeEnregistrementBlackList entree;
  ASSERT_TRUE(BlackList.LireEnregistrement(TypeClientBlackList{u"127.0.0.1", Chaine()}, entree));
  EXPECT_EQ(entree.ChiffrementRessourceIncorrect, 1);
  std::string periode = RefPeriode(parent);
  periode[3] = periode[3] == 'A' ? 'B' : 'A';
  Refusee(Image(parent, "G=0&R=" + eleve + "&P=" + periode), "période altérée");
  ASSERT_TRUE(BlackList.LireEnregistrement(TypeClientBlackList{u"127.0.0.1", Chaine()}, entree));
  EXPECT_EQ(entree.ChiffrementRessourceIncorrect, 2);
  EXPECT_EQ(Fabrique->Demande.Rapports, 0);
}

}  // namespace TraitementRequeteFichierImageTest

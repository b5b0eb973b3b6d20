// The timetable calculator's block: the country's defaults, the numbered
// operations (what each records, that only the changed members travel with
// the key of the entry, the replay), the image of the diagnostics not
// applied, and the course-spreading shortcut.
#include "tables/settings/ParametresTrv_Calculateur.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/ExceptionNet.h"
#include "foundation/ParametresTypes.h"
#include "platform/Exceptions.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/reference/tests/ParametresEssai.h"

namespace ParametresTrv_CalculateurTest {

namespace {

std::string B(bool AValeur) { return AValeur ? "1" : "0"; }

std::string EtatCalculateur(const TParametresCalculateur& c) {
  std::string etat = "OC=";
  for (int32_t poids : c.GetOptionsCalcul()) etat += std::to_string(poids) + ",";
  etat += " MC=";
  for (int32_t critere = 1; critere <= 9; ++critere) {
    const TypeOptionMultiCalcul& option = c.GetOptionMultiCalcul(critere);
    etat += std::to_string(option.Debut) + "/" + std::to_string(option.Fin) + "/" + std::to_string(option.Pas) + ",";
  }
  etat += " RDP=" + B(c.GetRegrouperAutourDemiPension()) +
          " Q=" + std::to_string(TMethodesOptionsCalculQuinzaines::EnsembleEnCardinal(c.GetOptionsCalculQuinzaines())) +
          " P=" + std::to_string(c.GetLimiteMax()) + "/" + std::to_string(c.GetLimiteMatin()) + "/" +
          std::to_string(c.GetLimiteJournee()) + "/" + std::to_string(c.GetLimiteApMidi()) +
          " JI=" + std::to_string(TMethodesJoursSemaine::EnsembleEnCardinal(c.GetJourneesAIgnorer())) +
          " RS=" + B(c.GetRepartitionServicesDP()) +
          " RR=" + std::to_string(TMethodesRegroupementRencontre::EnsembleEnCardinal(c.GetRegroupementRencontres())) +
          " MCR=" + std::to_string(c.GetMaxContraintesParRessource()) +
          " IND=" + std::to_string(TMethodesDiagnosticsANePasAppliquer::EnsembleEnInt64(c.GetIndispANePasAppliquer())) +
          " A=";
  for (int genre = 0; genre <= aspJoursEcourtesGarantisClasse; ++genre) {
    const TypeAssouplissement& a = c.GetAssouplissement(static_cast<TypeGenreAssouplissement>(genre));
    etat += B(a.Actif) + "/" + std::to_string(a.NbViolations) + "/" + std::to_string(a.Seuil1) + "/" +
            std::to_string(a.Seuil2) + ",";
  }
  etat += " VA=" + B(c.GetViolationsActives()) + " ET=" + B(c.GetEtalerCoursSurSemaine_Optim()) +
          " DS=" + B(c.GetAutoriserDepassementSeuils()) + " PO=";
  for (TypeTypeOptim genre : {ttoProfs, ttoClasses}) {
    const TypePrioritesOptimisation& p = c.GetPrioritesOptimisation(genre);
    etat += std::to_string(p.P1) + std::to_string(p.P2) + std::to_string(p.P3) + ",";
  }
  return etat;
}

struct TCalculateurEssai {
  TCalculateurEssai() : Calculateur((Grille.Initialiser(), &Grille)), Persistance(new TPersistanceParametresEssai()) {
    Calculateur.SetPersistance(IPtr<IPersistanceParametresBase>(Persistance.get()));
  }
  ~TCalculateurEssai() { Calculateur.SetPersistance(nullptr); }

  TParametresGrille Grille;
  TParametresCalculateur Calculateur;
  IPtr<TPersistanceParametresEssai> Persistance;
};

TypeAssouplissement Assouplissement(bool AActif, uint8_t ANombre, int8_t ASeuil1, int8_t ASeuil2) {
  TypeAssouplissement a;
  a.Actif = AActif;
  a.NbViolations = ANombre;
  a.Seuil1 = ASeuil1;
  a.Seuil2 = ASeuil2;
  return a;
}

struct TCasOperation {
  const char* nom;
  std::function<void(TParametresCalculateur&)> changer;
  const char* journal;
};

const TCasOperation kOperations[] = {
    {"option", [](auto& c) { c.SetOptionCalcul(TypeGenreOption::VoeuCours, -5); }, "avant ? op0[GR=c7,VL=i-5] "},
    {"multi-calcul", [](auto& c) { c.SetOptionMultiCalcul(9, 1, 0, 3); }, "avant ? op1[CR=i9,DB=i1,PS=i3] "},
    {"demi-pension", [](auto& c) { c.SetRegrouperAutourDemiPension(true); }, "avant ? op2[=b1] "},
    {"quinzaines",
     [](auto& c) {
       c.SetOptionsCalculQuinzaines({oqMaxHoraireProfStrictChaqueQuinzaine, oqRepartirQuinzaineMemeMatiere});
     },
     "avant ? op3[=c5] "},
    {"poids",
     [](auto& c) {
       TypeInfosPoids infos = c.GetInfosPoids();
       infos.LimiteMatin = 40;
       infos.LimiteApMidi = 30;
       c.SetInfosPoids(infos);
     },
     "avant ? op5[MAT=c40,AM=c30] "},
    {"journées", [](auto& c) { c.SetJourneesAIgnorer(TypeJoursSemaine{2, 6}); }, "avant ? op6[=c68] "},
    {"répartition", [](auto& c) { c.SetRepartitionServicesDP(false); }, "avant ? op7[=b0] "},
    {"rencontres", [](auto& c) { c.SetRegroupementRencontres({rrProfs}); }, "avant ? op8[=c1] "},
    {"contraintes", [](auto& c) { c.SetMaxContraintesParRessource(12); }, "avant ? op9[=c12] "},
    {"diagnostics", [](auto& c) { c.SetIndispANePasAppliquer({DiagIndisponibiliteSoupleProf}); }, "avant ? op10[=?] "},
    {"assouplissement",
     [](auto& c) { c.SetAssouplissement(aspSuccessionMatiere, Assouplissement(false, 0, 0, -3)); },
     "avant ? op11[GR=c5,S2=i-3] "},
    {"violations", [](auto& c) { c.SetViolationsActives(true); }, "avant ? op12[=b1] "},
    {"étalement", [](auto& c) { c.SetEtalerCoursSurSemaine_Optim(true); }, "avant ? op13[=b1] "},
    {"seuils", [](auto& c) { c.SetAutoriserDepassementSeuils(true); }, "avant ? op14[=b1] "},
    {"priorités", [](auto& c) { c.SetPrioritesOptimisation(ttoClasses, TypePrioritesOptimisation{2, 1, 2}); },
     "avant ? op15[GO=i1,P1=i2] "},
};

}  // namespace

TEST(ParametresCalculateur, ValeursParDefautDuPays) {
  TCalculateurEssai e;
  const std::string defauts =
      "OC=10,30,-10,-10,0,50,15,30,-20,-70,-30, MC=0/0/0,0/0/0,0/0/0,0/0/0,0/0/0,0/0/0,0/0/0,0/0/0,0/0/0, RDP=0 Q=0 "
      "P=100/0/0/0 JI=0 RS=1 RR=2 MCR=0 IND=0 A=0/0/0/0,0/0/0/0,0/0/0/0,0/0/0/0,0/0/0/0,0/0/0/0,0/0/0/0,0/0/0/0,"
      "0/0/0/0,0/0/0/0,0/0/0/0, VA=0 ET=0 DS=0 PO=012,012,";
  EXPECT_EQ(EtatCalculateur(e.Calculateur), defauts);
  for (const TCasOperation& k : kOperations) k.changer(e.Calculateur);
  e.Persistance->FJournal.clear();
  e.Calculateur.Initialiser();
  EXPECT_EQ(e.Persistance->FJournal, "");
  // The multi-run ranges, the diagnostics and the threshold switch are kept.
  EXPECT_EQ(EtatCalculateur(e.Calculateur),
            "OC=10,30,-10,-10,0,50,15,30,-20,-70,-30, MC=0/0/0,0/0/0,0/0/0,0/0/0,0/0/0,0/0/0,0/0/0,0/0/0,1/0/3, RDP=0 "
            "Q=0 P=100/0/0/0 JI=0 RS=1 RR=2 MCR=0 IND=2 A=0/0/0/0,0/0/0/0,0/0/0/0,0/0/0/0,0/0/0/0,0/0/0/0,0/0/0/0,"
            "0/0/0/0,0/0/0/0,0/0/0/0,0/0/0/0, VA=0 ET=0 DS=1 PO=012,012,");
}

TEST(ParametresCalculateur, ChaqueOperationEnregistreeEtRejouee) {
  for (const TCasOperation& k : kOperations) {
    TCalculateurEssai a;
    k.changer(a.Calculateur);
    EXPECT_EQ(a.Persistance->FJournal, k.journal) << k.nom;
    TCalculateurEssai b;
    RejouerOperations(a.Persistance->FOperations, b.Calculateur);
    EXPECT_EQ(EtatCalculateur(b.Calculateur), EtatCalculateur(a.Calculateur)) << k.nom;
    EXPECT_EQ(b.Persistance->FJournal, k.journal) << k.nom;
    a.Persistance->FJournal.clear();
    k.changer(a.Calculateur);
    EXPECT_EQ(a.Persistance->FJournal, "") << k.nom;
  }
}

TEST(ParametresCalculateur, CleDeLEntreeSeuleNEstPasUnChangement) {
  TCalculateurEssai e;
  TParametresCalculateur& c = e.Calculateur;
  c.SetOptionMultiCalcul(4, 0, 0, 0);
  c.SetAssouplissement(aspMaxHoraireProf, TypeAssouplissement{});
  c.SetPrioritesOptimisation(ttoProfs, TypePrioritesOptimisation{});
  EXPECT_EQ(e.Persistance->FJournal, "");
  c.SetAssouplissement(aspSuccessionMatiere, Assouplissement(false, 0, 0, 7));
  EXPECT_EQ(e.Persistance->FJournal, "avant ? op11[GR=c5,S2=i7] ");
  e.Persistance->FJournal.clear();
  c.SetAssouplissement(aspSuccessionMatiere, Assouplissement(true, 200, -1, 7));
  EXPECT_EQ(e.Persistance->FJournal, "avant ? op11[GR=c5,AC=b1,NB=i200,S1=i-1] ");
}

TEST(ParametresCalculateur, RejeuPartielEtOctetsCoupes) {
  TCalculateurEssai e;
  TParametresCalculateur& c = e.Calculateur;
  c.SetOptionMultiCalcul(2, 5, 6, 7);
  TDictionnaireParametres multi;
  multi.Add(u"CR", TParametresBase::CreerParametreInteger(2, u"CR"));
  multi.Add(u"FN", TParametresBase::CreerParametreInteger(60, u"FN"));
  c.ExecuterOperation(TParametresCalculateur::cOperationOptionMultiCalcul, multi);
  EXPECT_EQ(c.GetOptionMultiCalcul(2).Debut, 5);
  EXPECT_EQ(c.GetOptionMultiCalcul(2).Fin, 60);
  EXPECT_EQ(c.GetOptionMultiCalcul(2).Pas, 7);

  TDictionnaireParametres assouplissement;
  assouplissement.Add(u"GR", TParametresBase::CreerParametreCardinal(aspPoidsPedagogiqueJournee, u"GR"));
  assouplissement.Add(u"NB", TParametresBase::CreerParametreInteger(0x1FF, u"NB"));
  assouplissement.Add(u"S1", TParametresBase::CreerParametreInteger(255, u"S1"));
  c.ExecuterOperation(TParametresCalculateur::cOperationAssouplissement, assouplissement);
  EXPECT_EQ(c.GetAssouplissement(aspPoidsPedagogiqueJournee).NbViolations, 255);
  EXPECT_EQ(c.GetAssouplissement(aspPoidsPedagogiqueJournee).Seuil1, -1);
  EXPECT_FALSE(c.GetAssouplissement(aspPoidsPedagogiqueJournee).Actif);

  TDictionnaireParametres priorites;
  priorites.Add(u"GO", TParametresBase::CreerParametreInteger(0, u"GO"));
  priorites.Add(u"P3", TParametresBase::CreerParametreInteger(0x107, u"P3"));
  c.ExecuterOperation(TParametresCalculateur::cOperationPrioritesOptimisation, priorites);
  EXPECT_EQ(c.GetPrioritesOptimisation(ttoProfs).P1, 0);
  EXPECT_EQ(c.GetPrioritesOptimisation(ttoProfs).P3, 7);

  TDictionnaireParametres poids;
  poids.Add(u"JR", TParametresBase::CreerParametreCardinal(80, u"JR"));
  c.ExecuterOperation(TParametresCalculateur::cOperationInfosPoids, poids);
  EXPECT_EQ(c.GetLimiteJournee(), 80u);
  EXPECT_EQ(c.GetLimiteMax(), 100u);
}

TEST(ParametresCalculateur, EntreesHorsTableauxRefusees) {
  TCalculateurEssai e;
  TParametresCalculateur& c = e.Calculateur;
  const std::string avant = EtatCalculateur(c);
  EXPECT_THROW(c.SetOptionMultiCalcul(0, 1, 1, 1), ERangeError);
  EXPECT_THROW(c.SetOptionMultiCalcul(10, 1, 1, 1), ERangeError);
  EXPECT_THROW(c.GetOptionMultiCalcul(10), ERangeError);
  EXPECT_THROW(c.SetAssouplissement(static_cast<TypeGenreAssouplissement>(11), TypeAssouplissement{}), ERangeError);
  EXPECT_THROW(c.SetPrioritesOptimisation(static_cast<TypeTypeOptim>(2), TypePrioritesOptimisation{}), ERangeError);
  EXPECT_THROW(c.SetOptionCalcul(static_cast<TypeGenreOption>(11), 1), ERangeError);
  struct Cas {
    uint32_t operation;
    const char16_t* cle;
    bool cardinal;
    uint32_t valeur;
  };
  const Cas cas[] = {{0, u"GR", true, 11}, {1, u"CR", false, 10}, {11, u"GR", true, 11}, {15, u"GO", false, 2}};
  for (const Cas& k : cas) {
    TDictionnaireParametres valeurs;
    valeurs.Add(k.cle, k.cardinal ? TParametresBase::CreerParametreCardinal(k.valeur, k.cle)
                                  : TParametresBase::CreerParametreInteger(int32_t(k.valeur), k.cle));
    valeurs.Add(u"VL", TParametresBase::CreerParametreInteger(1, u"VL"));
    EXPECT_THROW(c.ExecuterOperation(k.operation, valeurs), ERangeError) << k.operation;
  }
  // A missing key raises, unknown operations are ignored.
  for (uint32_t operation : {0u, 1u, 2u, 3u, 6u, 7u, 8u, 9u, 10u, 11u, 12u, 13u, 14u, 15u}) {
    TDictionnaireParametres valeurs;
    valeurs.Add(u"X", TParametresBase::CreerParametreInteger(1, u"X"));
    try {
      c.ExecuterOperation(operation, valeurs);
      ADD_FAILURE() << operation;
    } catch (const EExceptionLectureFichier& erreur) {
      EXPECT_EQ(VersUtf8(erreur.Message()), "Nom de paramètres inconnu") << operation;
    }
  }
  TDictionnaireParametres vide;
  for (uint32_t operation : {4u, 5u, 16u}) c.ExecuterOperation(operation, vide);
  EXPECT_EQ(EtatCalculateur(c), avant);
  EXPECT_EQ(e.Persistance->FJournal, "");
}

TEST(ParametresCalculateur, DiagnosticsNonAppliques) {
  using M = TMethodesDiagnosticsANePasAppliquer;
  EXPECT_EQ(M::EnsembleEnInt64({DiagRecreation, DiagOccupe}), 16);
  EXPECT_EQ(M::EnsembleEnInt64({DiagIndisponibiliteSoupleClasse, DiagIndisponibiliteSoupleCours}), 9);
  EXPECT_TRUE(M::Int64EnEnsemble(16) == TypeDiagnostics({DiagRecreation}));
  EXPECT_TRUE(M::Int64EnEnsemble(0x7FFFFFFFFFFFFFE2ll) == TypeDiagnostics({DiagIndisponibiliteSoupleProf}));
  EXPECT_FALSE(M::EstImageValide(32));
  EXPECT_TRUE(M::EstImageValide(31));
  int64_t image = 0xFF;
  M::Masquer(image);
  EXPECT_EQ(image, 31);

  TCalculateurEssai e;
  e.Calculateur.SetIndispANePasAppliquer({DiagRecreation, DiagOccupe});
  ASSERT_EQ(e.Persistance->FOperations.size(), 1u);
  auto* valeur = dynamic_cast<TParametreInt64*>(e.Persistance->FOperations[0].Valeurs[0]->GetObjet());
  ASSERT_NE(valeur, nullptr);
  EXPECT_EQ(valeur->GetValeur(), 16);
  TCalculateurEssai pair;
  RejouerOperations(e.Persistance->FOperations, pair.Calculateur);
  EXPECT_TRUE(pair.Calculateur.GetIndispANePasAppliquer() == TypeDiagnostics({DiagRecreation}));
}

TEST(ParametresCalculateur, EtalementDesCoursAutomatique) {
  TCalculateurEssai e;
  TParametresCalculateur& c = e.Calculateur;
  c.SetEtalerCoursSurSemaine_Auto(true, false);
  EXPECT_EQ(c.GetOptionCalcul(TypeGenreOption::Regroupement), -10);
  EXPECT_EQ(c.GetOptionCalcul(TypeGenreOption::JourneeLibre), -50);
  EXPECT_EQ(e.Persistance->FJournal, "avant ? op0[GR=c1,VL=i-10] avant ? op0[GR=c5,VL=i-50] ");
  c.SetEtalerCoursSurSemaine_Auto(false, true);
  EXPECT_EQ(c.GetOptionCalcul(TypeGenreOption::Regroupement), 30);
  EXPECT_EQ(c.GetOptionCalcul(TypeGenreOption::JourneeLibre), 50);
  TypeOptions options = c.GetOptionsCalcul();
  options[0] = 11;
  options[10] = 12;
  e.Persistance->FJournal.clear();
  c.SetOptionsCalcul(options);
  EXPECT_EQ(e.Persistance->FJournal, "avant ? op0[GR=c0,VL=i11] avant ? op0[GR=c10,VL=i12] ");
}

}  // namespace ParametresTrv_CalculateurTest

// The subjects' service on a small school base whose other services are
// recording doubles (doing what the real ones promise where a test needs
// it): the labels' normalising rules and the dictionary of meta-subject
// labels (with its dBase file beside the program, or an unreadable one),
// the meta-subject found or created for a new subject, the default
// sub-subjects, the group size and meta-subject carried over, the refusals,
// the deletion's cascade in its order and the deletion of every subject.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "link/MessagesAvecDelai.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/CheminsSysteme.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_AlignementMatierePrevisionnel.h"
#include "services/interfaces/ServiceTrv_AlignementPrevisionnel.h"
#include "services/interfaces/ServiceTrv_AppreciationAnnuelle.h"
#include "services/interfaces/ServiceTrv_CoefficientGeneral.h"
#include "services/interfaces/ServiceTrv_ContrainteMatiereClasse.h"
#include "services/interfaces/ServiceTrv_Correspondance.h"
#include "services/interfaces/ServiceTrv_Cours.h"
#include "services/interfaces/ServiceTrv_Dispense.h"
#include "services/interfaces/ServiceTrv_Evaluation.h"
#include "services/interfaces/ServiceTrv_EvaluationHistorique.h"
#include "services/interfaces/ServiceTrv_Historique.h"
#include "services/interfaces/ServiceTrv_Matiere.h"
#include "services/interfaces/ServiceTrv_MetaMatiere.h"
#include "services/interfaces/ServiceTrv_PartieDeClasse.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "services/interfaces/ServiceTrv_Progression.h"
#include "services/interfaces/ServiceTrv_Punition.h"
#include "services/interfaces/ServiceTrv_RelationAssouplissementMatiereRessource.h"
#include "services/interfaces/ServiceTrv_RelationClasseMatiere.h"
#include "services/interfaces/ServiceTrv_RelationDisciplineStructurePRV.h"
#include "services/interfaces/ServiceTrv_RelationElevePilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationFamille.h"
#include "services/interfaces/ServiceTrv_RelationMatiereEleve.h"
#include "services/interfaces/ServiceTrv_RelationMatiereMEF.h"
#include "services/interfaces/ServiceTrv_RelationMatiereMatiereGEP.h"
#include "services/interfaces/ServiceTrv_RelationMetaMatiereEleve.h"
#include "services/interfaces/ServiceTrv_RelationNiveauMetaMatiere.h"
#include "services/interfaces/ServiceTrv_RelationProfMatiere.h"
#include "services/interfaces/ServiceTrv_RelationRemplacantMatiere.h"
#include "services/interfaces/ServiceTrv_RelationRencontreMatiere.h"
#include "services/interfaces/ServiceTrv_SaisiePrecision.h"
#include "services/interfaces/ServiceTrv_Service.h"
#include "services/interfaces/ServiceTrv_ServicePrevisionnel.h"
#include "services/interfaces/ServiceTrv_SousMatiere.h"
#include "services/interfaces/ServiceTrv_StructurePRV.h"
#include "services/structure/ImplServiceTrv_Matiere.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_ExamenScolaire.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/marks/TableTrv_AppreciationAnnuelle.h"
#include "tables/marks/TableTrv_Historique.h"
#include "tables/forecast/TableTrv_RelationDisciplineStructurePRV.h"
#include "tables/marks/TableTrv_RelationExamenScolaireMetaMatiere.h"
#include "tables/forecast/TableTrv_RelationNiveauMetaMatiere.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/structure/TableTrv_Modalite.h"
#include "tables/timetable/TableTrv_Ponderation.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/forecast/TableTrv_RelationMatiereMEF.h"
#include "tables/structure/TableTrv_SousMatiere.h"
#include "tables/forecast/TableTrv_StructurePRV.h"

namespace ServicesMatieresTest {

using LignesEssai::CreerLigne;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Partiel;
using V = std::vector<std::string>;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

// The 29 labels every dictionary holds, each its own value.
const char16_t* const cLibellesIntegres[] = {
    u"FRANCAIS", u"MATHEMATIQUES", u"LV1", u"SVT", u"PHYSIQUE-CHIMIE", u"EPS", u"ARTS PLASTIQUES",
    u"EDUCATION MUSICALE", u"TECHNOLOGIE", u"LV2", u"LATIN", u"GREC", u"LANGUE REGIONALE",
    u"HISTOIRE-GEOGRAPHIE", u"EDUCATION CIVIQUE", u"SCIENCES PHYSIQUES", u"PREVENTION SANTE ENVIRONNEMENT",
    u"EDUCATION ARTISTIQUE", u"HIST-GEO-ED.CIVIQUE", u"ECONOMIE FAMILIALE ET SOCIALE",
    u"EDUCATION SOCIO-CULTURELLE", u"TECHNO. SC. BIOLOGIQUES SC. PHYSIQUES", u"SECT.TECHN.AGRIC.TERT.",
    u"DECOUV. PROFESSION. 6H", u"DECOUV. PROFESSION. 3H", u"VIE SCOLAIRE", u"B2I",
    u"NIVEAU A2 EN LANGUE ETRANGERE", u"NIVEAU A2 EN LANGUE REGIONALE",
};

// A dBase table of two string fields, MAT (20 bytes) and COURT (10), with
// the records given (a deleted one starts with '*'), as a file holds it.
std::string TableMatieresDBase(const std::vector<std::pair<std::string, std::string>>& ALignes,
                               const std::vector<bool>& ASupprimees = {}) {
  const uint16_t longueurEntete = 32 + 2 * 32 + 1;
  const uint16_t longueurEnregistrement = 1 + 20 + 10;
  std::string octets(32, '\0');
  octets[0] = 3;
  const uint32_t nombre = static_cast<uint32_t>(ALignes.size());
  for (int i = 0; i < 4; ++i) octets[4 + i] = static_cast<char>((nombre >> (8 * i)) & 0xFF);
  octets[8] = static_cast<char>(longueurEntete & 0xFF);
  octets[9] = static_cast<char>(longueurEntete >> 8);
  octets[10] = static_cast<char>(longueurEnregistrement & 0xFF);
  octets[11] = static_cast<char>(longueurEnregistrement >> 8);
  const auto descripteur = [&](const std::string& ANom, uint8_t ALongueur) {
    std::string d(32, '\0');
    d.replace(0, ANom.size(), ANom);
    d[11] = 'C';
    d[16] = static_cast<char>(ALongueur);
    octets += d;
  };
  descripteur("MAT", 20);
  descripteur("COURT", 10);
  octets += '\x0D';
  for (size_t i = 0; i < ALignes.size(); ++i) {
    octets += i < ASupprimees.size() && ASupprimees[i] ? '*' : ' ';
    octets += (ALignes[i].first + std::string(20, ' ')).substr(0, 20);
    octets += (ALignes[i].second + std::string(10, ' ')).substr(0, 10);
  }
  return octets;
}

// The base with the subjects' service, its built-in empty subject, and every
// service it calls as a double whose action, by method name, a test may
// give. The meta-subjects' double creates the rows it is asked for.
class Matieres : public ::testing::Test {
 protected:
  using TAction = std::function<void(void* const*)>;

  void SetUp() override {
    DeclarerServicesInterfaces();
    MKMessagesAvecDelai::DefinirPause(std::chrono::milliseconds(0));
    for (const TDescriptionService* description : {
             &DescriptionServiceMetaMatiere,
             &DescriptionServiceContrainteMatiereClasse,
             &DescriptionServiceSousMatiere,
             &DescriptionServiceRelationMetaMatiereEleve,
             &DescriptionServiceRelationMatiereMEF,
             &DescriptionServiceRelationDisciplineStructurePRV,
             &DescriptionServiceRelationNiveauMetaMatiere,
             &DescriptionServiceHistorique,
             &DescriptionServiceRelationElevePilierDeCompetence,
             &DescriptionServiceProfesseur,
             &DescriptionServiceAlignementPrevisionnel,
             &DescriptionServiceRelationFamille,
             &DescriptionServiceRelationMatiereEleve,
             &DescriptionServiceRelationRencontreMatiere,
             &DescriptionServiceCours,
             &DescriptionServicePartieDeClasse,
             &DescriptionServiceServicePrevisionnel,
             &DescriptionServiceAlignementMatierePrevisionnel,
             &DescriptionServiceRelationClasseMatiere,
             &DescriptionServiceRelationProfMatiere,
             &DescriptionServiceRelationAssouplissementMatiereRessource,
             &DescriptionServiceRelationRemplacantMatiere,
             &DescriptionServiceStructurePRV,
             &DescriptionServiceRelationMatiereMatiereGEP,
             &DescriptionServiceSaisiePrecision,
             &DescriptionServiceCoefficientGeneral,
             &DescriptionServiceService,
             &DescriptionServiceDispense,
             &DescriptionServicePunition,
             &DescriptionServiceCorrespondance,
             &DescriptionServiceEvaluation,
             &DescriptionServiceEvaluationHistorique,
             &DescriptionServiceProgression,
             &DescriptionServiceAppreciationAnnuelle,
         })
      D.Simuler(*description, [this, description](int32_t ASlot, void* const* AArguments) {
        const std::string nom =
            VersUtf8(Chaine(description->Nom)) + "." + VersUtf8(Chaine(description->Methodes[ASlot].Nom));
        const auto action = FActions.find(nom);
        if (action != FActions.end()) action->second(AArguments);
      });
    Agir("IServiceMetaMatiere.Creer",
         [this](void* const* A) { ArgumentService<uint32_t>(A, 3) = CreerMeta(ArgumentService<Chaine>(A, 0)); });
    Impl = CreerService<TServiceMatiere>(B.Liste(), &B.Base(), B.NetBase());
    Service = ServicesInvocables::Service<IServiceMatiere>(B.Liste());
    Vide = CreerLigne<TypeMatiere>(Xi(), [](TypeMatiere&) {});
    ASSERT_NE(Vide, 0u);
    Xi().SetNumeroMatiereVide(Vide);
  }
  void TearDown() override { Service.reset(); }

  void Agir(const std::string& AMethode, TAction AAction) { FActions[AMethode] = std::move(AAction); }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiMatiere& Xi() const { return *Base().XiMatiere(); }
  TXiMetaMatiere& Metas() const { return *Base().XiMetaMatiere(); }

  uint32_t CreerMeta(const Chaine& ALibelle) {
    return CreerLigne<TypeMetaMatiere>(Metas(), [&](TypeMetaMatiere& AMeta) { AMeta.Libelle = ALibelle; });
  }
  uint32_t CreerMatiere(const Chaine& ALibelle, const std::function<void(TypeMatiere&)>& ARemplir = {}) {
    return CreerLigne<TypeMatiere>(Xi(), [&](TypeMatiere& AMatiere) {
      AMatiere.Libelle = ALibelle;
      AMatiere.Code = ALibelle.substr(0, 3);
      if (ARemplir) ARemplir(AMatiere);
    });
  }
  TypeMatiere Matiere(uint32_t ANumero) const { return Lire(Xi(), ANumero); }
  // The journal's lines from rank ADepuis on.
  V JournalDepuis(size_t ADepuis) const { return V(D.Journal().begin() + static_cast<std::ptrdiff_t>(ADepuis), D.Journal().end()); }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  TServiceMatiere* Impl = nullptr;
  IPtr<IServiceMatiere> Service;
  uint32_t Vide = 0;

 private:
  std::map<std::string, TAction> FActions;
};

// ---- The labels

TEST(NormaliserLibelle, ReglesDansLOrdreSurLeLibelleNonRogne) {
  struct Cas {
    const char16_t* Libelle;
    const char16_t* Attendu;
  };
  const Cas cas[] = {
      {u"  SVT \t", u"SVT"},
      {u"Français 6e", u"FRANCAIS"},
      {u"francais", u"FRANCAIS"},
      {u"FRANÇAIS", u"FRANÇAIS"},
      {u"Maths", u"MATHEMATIQUES"},
      {u"mathématiques", u"MATHEMATIQUES"},
      // The rules look at the untrimmed label: a leading blank defeats "starts with".
      {u" Maths ", u"Maths"},
      {u"Anglais LV1 renforcé", u"LV1"},
      {u"espagnol lv2", u"LV2"},
      {u"Allemand Lv3", u"Allemand Lv3"},
      {u"Physique chimie", u"PHYSIQUE-CHIMIE"},
      {u"technologie", u"TECHNOLOGIE"},
      {u"TECHNO", u"TECHNOLOGIE"},
      // A capital T matches none of the technology texts.
      {u"Technologie", u"Technologie"},
      // A later rule wins over an earlier one.
      {u"Français LV2", u"LV2"},
      {u"Math techno", u"TECHNOLOGIE"},
      {u"LV1 chimie", u"PHYSIQUE-CHIMIE"},
      {u"Histoire", u"Histoire"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(VersUtf8(TServiceMatiere::NormaliserLibelle(c.Libelle)), VersUtf8(c.Attendu)) << VersUtf8(c.Libelle);
}

TEST_F(Matieres, DictionnaireIntegreClesSensiblesALaCasse) {
  // Each built-in label is found through its normalised form: itself, but
  // for the one that contains "TECHNO".
  for (const char16_t* libelle : cLibellesIntegres)
    EXPECT_EQ(VersUtf8(Impl->LibelleMetaMatiereDe(libelle)), VersUtf8(TServiceMatiere::NormaliserLibelle(libelle)));
  EXPECT_EQ(Impl->LibelleMetaMatiereDe(u"TECHNO. SC. BIOLOGIQUES SC. PHYSIQUES"), u"TECHNOLOGIE");
  const std::pair<const char16_t*, const char16_t*> cas[] = {
      {u"  SVT ", u"SVT"},       {u"Maths 4e", u"MATHEMATIQUES"}, {u"Anglais LV1", u"LV1"},
      {u"svt", u""},             {u"Technologie", u""},           {u"Histoire", u""},
      {u"LV3 italien", u""},  // "LV3" is no built-in label
  };
  for (const auto& [libelle, attendu] : cas)
    EXPECT_EQ(VersUtf8(Impl->LibelleMetaMatiereDe(libelle)), VersUtf8(attendu)) << VersUtf8(libelle);
}

// ---- Creation

TEST_F(Matieres, CreerSurModeleTrouveOuCreeLaMetaMatiere) {
  const uint32_t lv1 = CreerMeta(u"LV1");
  const uint32_t maths = CreerMeta(u"Mathématiques");
  struct Cas {
    const char16_t* Libelle;
    const char16_t* Meta;     // the label of the meta-subject the subject gets
    bool Creee;               // that meta-subject is created
    bool EstLVE;
  };
  const Cas cas[] = {
      // Found ignoring case and accents.
      {u"Maths 3e", u"Mathématiques", false, false},
      {u"Anglais LV1", u"LV1", false, true},
      {u"Physique-chimie", u"PHYSIQUE-CHIMIE", true, false},
      {u"Technologie", u"Technologie", true, false},
      {u"Histoire", u"Histoire", true, false},
  };
  for (const Cas& c : cas) {
    const size_t avant = D.Journal().size();
    TypeMatiere modele;
    Xi().InitialiserArticle(modele);
    modele.Libelle = c.Libelle;
    modele.Code = u"X";
    uint32_t numero = 0;
    Service->CreerSurModele(modele, false, numero);
    ASSERT_TRUE(Xi().ArticleExiste(numero)) << VersUtf8(c.Libelle);
    const TypeMatiere cree = Matiere(numero);
    EXPECT_EQ(VersUtf8(Metas().GetLibelle(cree.NumeroMetaMatiere)), VersUtf8(c.Meta));
    EXPECT_EQ(static_cast<bool>(cree.EstLVE), c.EstLVE) << VersUtf8(c.Libelle);
    EXPECT_EQ(modele.NumeroMetaMatiere, cree.NumeroMetaMatiere);
    EXPECT_EQ(JournalDepuis(avant),
              c.Creee ? V{"IServiceMetaMatiere.Creer(\"" + VersUtf8(c.Meta) + "\",\"\",0)"} : V{})
        << VersUtf8(c.Libelle);
  }
  EXPECT_EQ(Matiere(Xi().NumeroMatiereDeLibelleEtCode(u"Anglais LV1", u"X")).NumeroMetaMatiere, lv1);
  EXPECT_EQ(Matiere(Xi().NumeroMatiereDeLibelleEtCode(u"Maths 3e", u"X")).NumeroMetaMatiere, maths);

  // A model that has its meta-subject keeps it; the constraint with itself
  // is initialised when asked.
  const size_t avant = D.Journal().size();
  TypeMatiere modele;
  Xi().InitialiserArticle(modele);
  modele.Libelle = u"Maths expertes";
  modele.NumeroMetaMatiere = lv1;
  uint32_t numero = 0;
  Service->CreerSurModele(modele, true, numero);
  EXPECT_EQ(Matiere(numero).NumeroMetaMatiere, lv1);
  EXPECT_FALSE(Matiere(numero).EstLVE);
  EXPECT_EQ(JournalDepuis(avant), V{"IServiceContrainteMatiereClasse.Initialiser(" + N(numero) + "," + N(numero) + ",1)"});
}

TEST_F(Matieres, CreerAvecSousMatieresParDefaut) {
  const uint32_t meta = CreerMeta(u"HISTOIRE-GEOGRAPHIE");
  // A school exam of the meta-subject, taken by two pupils.
  const uint32_t examen = LigneBrute(*Base().XiExamenScolaire(), TypeExamenScolaire{});
  TypeRelationExamenScolaireMetaMatiere epreuve{};
  epreuve.NumeroExamenScolaire = examen;
  epreuve.NumeroMetaMatiere = meta;
  LigneBrute(*Base().XiRelationExamenScolaireMetaMatiere(), epreuve);
  std::vector<uint32_t> candidats;
  for (const char16_t* nom : {u"ROUX", u"FAURE"}) {
    TypeEleve eleve{};
    eleve.Nom = nom;
    eleve.NumeroExamenScolaire = examen;
    candidats.push_back(LigneBrute(*Base().XiEleve(), eleve));
  }
  uint32_t numero = 0;
  Service->Creer(u"Histoire-géographie", u"HG", meta, 0x123456, true, false, numero);
  const TypeMatiere cree = Matiere(numero);
  EXPECT_EQ(cree.Libelle, u"Histoire-géographie");
  EXPECT_EQ(cree.Code, u"HG");
  EXPECT_EQ(cree.NumeroMetaMatiere, meta);
  EXPECT_EQ(cree.CouleurMatiere, 0x123456);
  EXPECT_EQ(cree.ValeurTriMatiere, cValeurTriMatiereParDefaut);
  EXPECT_EQ(D.Journal(), (V{"IServiceSousMatiere.Creer(" + N(numero) + ",\"Écrit\")",
                            "IServiceSousMatiere.Creer(" + N(numero) + ",\"Oral\")",
                            "IServiceMetaMatiere.ModifierCouleur(" + N(meta) + "," + N(0x123456) + ")",
                            "IServiceRelationMetaMatiereEleve.CreerTableauPourTableauEleve([" + N(candidats[0]) + "," +
                                N(candidats[1]) + "]," + N(meta) + "," + N(numero) + ",0)"}));

  // Without sub-subjects and without meta-subject: the dictionary's.
  const size_t avant = D.Journal().size();
  Service->Creer(u"Mathématiques", u"MA", 0, 0xFF, false, false, numero);
  const uint32_t maths = Metas().NumeroMetaMatiereDeLibelle(u"MATHEMATIQUES");
  ASSERT_NE(maths, 0u);
  EXPECT_EQ(Matiere(numero).NumeroMetaMatiere, maths);
  EXPECT_EQ(JournalDepuis(avant), (V{"IServiceMetaMatiere.Creer(\"MATHEMATIQUES\",\"\",0)",
                                     "IServiceMetaMatiere.ModifierCouleur(" + N(maths) + ",255)"}));
}

// ---- Changes

TEST_F(Matieres, RefusEtDoublon) {
  const uint32_t numero = CreerMatiere(u"Latin");
  CreerMatiere(u"Grec", [](TypeMatiere& AMatiere) { AMatiere.Code = u"GR"; });
  const std::string etat = B.EtatComplet();
  EXPECT_EQ(MessageDe([&] { Service->ModifierCode(Vide, u"Z"); }),
            u"Le traitement n'est pas autorisé sur un article par défaut");
  EXPECT_THROW(Service->ModifierLibelle(numero + 100, u"Z"), EExceptionArticleInexistant);
  EXPECT_THROW(Service->ModifierCodeEtLibelle(numero, u"GR", u"Grec"), Exception);
  EXPECT_EQ(B.EtatComplet(), etat);
  Service->ModifierCodeEtLibelle(numero, u"LA", u"Latin ancien");
  EXPECT_EQ(Matiere(numero).Code, u"LA");
  EXPECT_EQ(Matiere(numero).Libelle, u"Latin ancien");
  // The meta-subject is not looked at again.
  EXPECT_EQ(Matiere(numero).NumeroMetaMatiere, 0u);
  EXPECT_EQ(D.Journal(), V{});

  const IPtr<IResultat> resultat = Service->ModifierCouleurTableau({numero, Vide}, 0x00FF00, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(ResultatsServicesEssai::Numeros(Partiel(resultat)->NumerosEnErreur()), std::vector<uint32_t>{Vide});
  EXPECT_EQ(Matiere(numero).CouleurMatiere, 0x00FF00);
}

TEST_F(Matieres, ChampsModifiesUnParUnEtFormesTableau) {
  const uint32_t m = CreerMatiere(u"Musique");
  struct Cas {
    const char* Nom;
    std::function<void()> Appel;
    std::function<void(TypeMatiere&)> Attendu;  // the change on the row read before
  };
  const Cas cas[] = {
      {"code", [&] { Service->ModifierCode(m, u"MU"); }, [](TypeMatiere& M) { M.Code = u"MU"; }},
      {"libellé", [&] { Service->ModifierLibelle(m, u"Chorale"); }, [](TypeMatiere& M) { M.Libelle = u"Chorale"; }},
      {"libellé long", [&] { Service->ModifierLibelleLong(m, u"Chant choral"); },
       [](TypeMatiere& M) { M.LibelleLong = u"Chant choral"; }},
      {"couleur", [&] { Service->ModifierCouleur(m, 0xABCDEF); }, [](TypeMatiere& M) { M.CouleurMatiere = 0xABCDEF; }},
      {"spécialité", [&] { Service->ModifierEstSpecialite(m, true); }, [](TypeMatiere& M) { M.EstSpecialite = true; }},
  };
  for (const Cas& c : cas) {
    TypeMatiere attendu = Matiere(m);
    c.Attendu(attendu);
    c.Appel();
    const TypeMatiere ecrit = Matiere(m);
    EXPECT_EQ(TDoublesServices::Valeur(&ecrit, &TypeInfo_TypeMatiere),
              TDoublesServices::Valeur(&attendu, &TypeInfo_TypeMatiere))
        << c.Nom;
  }
  EXPECT_EQ(D.Journal(), V{});

  // The array forms: each element on its own, the failures recorded.
  const uint32_t absente = m + 100;
  IPtr<IResultat> resultat = Service->ModifierEstSpecialiteTableau({m, Vide, absente}, false, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(ResultatsServicesEssai::Numeros(Partiel(resultat)->NumerosEnErreur()),
            (std::vector<uint32_t>{Vide, absente}));
  EXPECT_FALSE(Matiere(m).EstSpecialite);
  // Under OOT_AnnulerSiErreur the first failure raises; the elements done
  // before stay done.
  EXPECT_THROW(Service->ModifierEstLVETableau({m, Vide}, true, OOT_AnnulerSiErreur), EResultat);
  EXPECT_TRUE(Matiere(m).EstLVE);
  EXPECT_EQ(D.Journal(),
            V{"IServiceRelationElevePilierDeCompetence.AjouterLVESurChangementStickerLVE(" + N(m) + ",0,1)"});
  EXPECT_EQ(Service->SupprimerTableau({}, OOT_AnnulerSiErreur), nullptr);
}

TEST_F(Matieres, EffectifParGroupeReporteSurLesLiensMEFQuiLAvaient) {
  const uint32_t matiere = CreerMatiere(u"Anglais", [](TypeMatiere& AMatiere) { AMatiere.EffectifParGroupe = 15; });
  const uint32_t ponderation = CreerLigne<TypePonderation>(*Base().XiPonderation(), [](TypePonderation& APonderation) {
    APonderation.Numerateur = 1;
    APonderation.Denominateur = 1;
  });
  std::vector<uint32_t> liens;
  for (const uint32_t effectif : {15u, 10u, 15u}) {
    const uint32_t mef = CreerLigne<TypeMEF>(*Base().XiMEF(), [&](TypeMEF& AMEF) {
      AMEF.Code = u"MEF" + DepuisUtf8(std::to_string(liens.size()));
      AMEF.Libelle = AMEF.Code;
    });
    liens.push_back(CreerLigne<TypeRelationMatiereMEF>(*Base().XiRelationMatiereMEF(), [&](TypeRelationMatiereMEF& R) {
      R.NumeroMatiere = matiere;
      R.NumeroMEF = mef;
      R.NumeroPonderation = ponderation;
      R.EffectifParGroupe = effectif;
    }));
    ASSERT_NE(liens.back(), 0u);
  }
  Service->ModifierEffectifParGroupe(matiere, 12);
  EXPECT_EQ(Matiere(matiere).EffectifParGroupe, 12u);
  EXPECT_EQ(D.Journal(), V{"IServiceRelationMatiereMEF.ModifierEffectifParGroupeTableau([" + N(liens[0]) + "," +
                           N(liens[2]) + "],12,0)"});

  // A refusal of the links undoes the subject's change.
  D.EchouerAuAppel(2, [] { throw Exception(u"refusé"); });
  EXPECT_EQ(MessageDe([&] { Service->ModifierEffectifParGroupe(matiere, 20); }), u"refusé");
  EXPECT_EQ(Matiere(matiere).EffectifParGroupe, 12u);
}

TEST_F(Matieres, DisciplineReporteeSurLesLiensQuiLAvaient) {
  std::vector<uint32_t> disciplines;
  for (const char16_t* nom : {u"L0100", u"L0200"}) {
    TypeDiscipline discipline{};
    discipline.Nom = nom;
    disciplines.push_back(LigneBrute(*Base().XiDiscipline(), discipline));
  }
  const uint32_t matiere = CreerMatiere(u"Lettres", [&](TypeMatiere& M) { M.NumeroDiscipline = disciplines[0]; });
  std::vector<uint32_t> liens;
  for (const uint32_t discipline : {disciplines[0], 0u, disciplines[0]}) {
    TypeRelationMatiereMEF lien{};
    lien.NumeroMatiere = matiere;
    lien.NumeroDiscipline = discipline;
    liens.push_back(LigneBrute(*Base().XiRelationMatiereMEF(), lien));
  }
  TypeStructurePRV structure{};
  structure.NumeroMatiere = matiere;
  const uint32_t s = LigneBrute(*Base().XiStructurePRV(), structure);
  std::vector<uint32_t> liensStructure;
  for (const uint32_t discipline : {0u, disciplines[0]}) {
    TypeRelationDisciplineStructurePRV lien{};
    lien.NumeroStructure = s;
    lien.IndiceStructure = static_cast<uint32_t>(liensStructure.size());
    lien.NumeroDiscipline = discipline;
    liensStructure.push_back(LigneBrute(*Base().XiRelationDisciplineStructurePRV(), lien));
    ASSERT_NE(liensStructure.back(), 0u);
  }
  Service->ModifierDiscipline(matiere, disciplines[1]);
  EXPECT_EQ(Matiere(matiere).NumeroDiscipline, disciplines[1]);
  EXPECT_EQ(D.Journal(), (V{"IServiceRelationMatiereMEF.ModifierDisciplineTableau([" + N(liens[0]) + "," +
                                N(liens[2]) + "]," + N(disciplines[1]) + ",0)",
                            "IServiceRelationDisciplineStructurePRV.ModifierDisciplineTableau([" +
                                N(liensStructure[1]) + "]," + N(disciplines[1]) + ",0)"}));
}

TEST_F(Matieres, MetaMatiereEtDrapeauLangue) {
  const uint32_t lv1 = CreerMeta(u"LV1");
  const uint32_t lv2 = CreerMeta(u"LV2");
  const uint32_t histoire = CreerMeta(u"HISTOIRE");
  struct Cas {
    bool EstLVE;
    uint32_t Ancienne;
    uint32_t Nouvelle;
    bool EstLVEApres;
  };
  const Cas cas[] = {
      // Away from a language: the flag stays.
      {true, lv1, histoire, true},
      // Towards a language: the flag comes.
      {false, histoire, lv2, true},
      {false, lv2, histoire, false},
  };
  int k = 0;
  for (const Cas& c : cas) {
    const uint32_t matiere = CreerMatiere(u"Matiere" + DepuisUtf8(std::to_string(k++)), [&](TypeMatiere& AMatiere) {
      AMatiere.EstLVE = c.EstLVE;
      AMatiere.NumeroMetaMatiere = c.Ancienne;
    });
    const size_t avant = D.Journal().size();
    Service->ModifierMetaMatiere(matiere, c.Nouvelle);
    EXPECT_EQ(Matiere(matiere).NumeroMetaMatiere, c.Nouvelle);
    EXPECT_EQ(static_cast<bool>(Matiere(matiere).EstLVE), c.EstLVEApres);
    const auto booleen = [](bool AValeur) { return std::string(AValeur ? "1" : "0"); };
    EXPECT_EQ(JournalDepuis(avant),
              (V{"IServiceRelationMetaMatiereEleve.SupprimerTableau([],0)",
                 "IServiceRelationElevePilierDeCompetence.AjouterLVESurChangementStickerLVE(" + N(matiere) + "," +
                     booleen(c.EstLVE) + "," + booleen(c.EstLVEApres) + ")"}));
  }

  // The flag alone.
  const uint32_t matiere = CreerMatiere(u"Italien");
  Service->ModifierEstLVE(matiere, true);
  EXPECT_TRUE(Matiere(matiere).EstLVE);
  EXPECT_EQ(D.Journal().back(),
            "IServiceRelationElevePilierDeCompetence.AjouterLVESurChangementStickerLVE(" + N(matiere) + ",0,1)");
}

TEST_F(Matieres, MetaMatiereReporteeSurNiveauxHistoriqueEtAppreciations) {
  const uint32_t ancienne = CreerMeta(u"SCIENCES");
  const uint32_t nouvelle = CreerMeta(u"PHYSIQUE");
  std::vector<uint32_t> niveaux;
  std::vector<uint32_t> classes;
  for (const char16_t* nom : {u"4e", u"3e"}) {
    TypeNiveau niveau{};
    niveau.Libelle = nom;
    niveaux.push_back(LigneBrute(*Base().XiNiveau(), niveau));
    TypeClasse classe{};
    classe.Nom = nom + Chaine(u"A");
    classe.NumeroNiveau = niveaux.back();
    classes.push_back(LigneBrute(*Base().XiClasse(), classe));
  }
  const auto service = [&](uint32_t AMatiere, uint32_t AClasse) {
    TypeService s{};
    s.GenreService = GS_Matiere;
    s.NumeroMatiere = AMatiere;
    s.NumeroClasse = AClasse;
    return LigneBrute(*Base().XiService(), s);
  };
  const auto lien = [&](uint32_t AMeta, uint32_t ANiveau) {
    TypeRelationNiveauMetaMatiere r{};
    r.NumeroMetaMatiere = AMeta;
    r.NumeroNiveau = ANiveau;
    return LigneBrute(*Base().XiRelationNiveauMetaMatiere(), r);
  };
  const uint32_t matiere = CreerMatiere(u"Physique", [&](TypeMatiere& M) { M.NumeroMetaMatiere = ancienne; });
  const uint32_t autre = CreerMatiere(u"Biologie", [&](TypeMatiere& M) { M.NumeroMetaMatiere = ancienne; });
  const uint32_t s4 = service(matiere, classes[0]);
  service(matiere, classes[1]);
  service(autre, classes[1]);
  const uint32_t lien4 = lien(ancienne, niveaux[0]);
  lien(ancienne, niveaux[1]);
  TypeHistorique historique{};
  historique.NumeroMatiere = matiere;
  historique.NumeroMetaMatiere = ancienne;
  const uint32_t h = LigneBrute(*Base().XiHistorique(), historique);
  TypeAppreciationAnnuelle appreciation{};
  appreciation.NumeroService = s4;
  appreciation.NumeroMetaMatiere = ancienne;
  const uint32_t a = LigneBrute(*Base().XiAppreciationAnnuelle(), appreciation);
  // The level links come and go as their service makes them.
  Agir("IServiceRelationNiveauMetaMatiere.Supprimer", [this](void* const* A) {
    ASSERT_TRUE(Base().XiRelationNiveauMetaMatiere()->Supprimer(ArgumentService<uint32_t>(A, 0)));
  });
  std::vector<uint32_t> crees;
  Agir("IServiceRelationNiveauMetaMatiere.AffecterNiveauALaMetaMatiere", [&](void* const* A) {
    crees.push_back(lien(ArgumentService<uint32_t>(A, 1), ArgumentService<uint32_t>(A, 0)));
    ArgumentService<uint32_t>(A, 2) = crees.back();
  });

  // The 4e is no longer taught in the old meta-subject: its link goes; the
  // 3e still is (the other subject): its link stays. Both levels get a link
  // to the new one.
  Service->ModifierMetaMatiere(matiere, nouvelle);
  const V journal = D.Journal();
  ASSERT_EQ(journal.size(), 7u) << ::testing::PrintToString(journal);
  EXPECT_EQ(V(journal.begin(), journal.begin() + 4),
            (V{"IServiceRelationNiveauMetaMatiere.Supprimer(" + N(lien4) + ")",
               "IServiceRelationNiveauMetaMatiere.AffecterNiveauALaMetaMatiere(" + N(niveaux[0]) + "," + N(nouvelle) + ")",
               "IServiceRelationNiveauMetaMatiere.AffecterNiveauALaMetaMatiere(" + N(niveaux[1]) + "," + N(nouvelle) + ")",
               "IServiceHistorique.ModifierNumeroMetaMatiere(" + N(h) + "," + N(nouvelle) + ")"}));
  EXPECT_EQ(journal[4].rfind("IServiceAppreciationAnnuelle.Modifier(" + N(a) + ",{", 0), 0u) << journal[4];
  EXPECT_NE(journal[4].find("," + N(nouvelle) + ","), std::string::npos) << journal[4];
  EXPECT_EQ(V(journal.begin() + 5, journal.end()),
            (V{"IServiceRelationMetaMatiereEleve.SupprimerTableau([],0)",
               "IServiceRelationElevePilierDeCompetence.AjouterLVESurChangementStickerLVE(" + N(matiere) + ",0,0)"}));

  // Towards no meta-subject (the deletion of a meta-subject detaches its
  // subjects so): the links of the meta-subject left go, none is made.
  const size_t avant = D.Journal().size();
  Service->ModifierMetaMatiere(matiere, 0);
  EXPECT_EQ(Matiere(matiere).NumeroMetaMatiere, 0u);
  const V apres = JournalDepuis(avant);
  ASSERT_GE(apres.size(), 2u);
  EXPECT_EQ(V(apres.begin(), apres.begin() + 2),
            (V{"IServiceRelationNiveauMetaMatiere.Supprimer(" + N(crees[0]) + ")",
               "IServiceRelationNiveauMetaMatiere.Supprimer(" + N(crees[1]) + ")"}));
  for (const std::string& ligne : apres) EXPECT_EQ(ligne.find("AffecterNiveauALaMetaMatiere"), std::string::npos);
}

TEST_F(Matieres, MetaMatiereParDefautExacte) {
  // "Mathématiques" is not exactly "MATHEMATIQUES": a meta-subject of that
  // label is made.
  CreerMeta(u"Mathématiques");
  const uint32_t matiere = CreerMatiere(u"Maths 3e");
  Service->AffecterMetaMatiereParDefaut(matiere, 0x0000FF);
  const uint32_t maths = Metas().NumeroMetaMatiereDeLibelle(u"MATHEMATIQUES");
  ASSERT_NE(maths, 0u);
  EXPECT_EQ(Matiere(matiere).NumeroMetaMatiere, maths);
  EXPECT_EQ(D.Journal(), (V{"IServiceMetaMatiere.Creer(\"MATHEMATIQUES\",\"\",0)",
                            "IServiceMetaMatiere.ModifierCouleur(" + N(maths) + ",255)",
                            "IServiceRelationMetaMatiereEleve.SupprimerTableau([],0)",
                            "IServiceRelationElevePilierDeCompetence.AjouterLVESurChangementStickerLVE(" +
                                N(matiere) + ",0,0)",
                            "IServiceMetaMatiere.SupprimerInutilisees(1)"}));
  EXPECT_EQ(MessageDe([&] { Service->AffecterMetaMatiereParDefaut(Vide, 0); }),
            u"Le traitement n'est pas autorisé sur un article par défaut");
}

// ---- Deletion

TEST_F(Matieres, SuppressionEnTrenteEtapesDansLOrdre) {
  const uint32_t matiere = CreerMatiere(u"Physique");
  const uint32_t sousMatiere = CreerLigne<TypeSousMatiere>(*Base().XiSousMatiere(), [&](TypeSousMatiere& S) {
    S.NumeroMatiereMere = matiere;
    S.Libelle = u"TP";
  });
  ASSERT_NE(sousMatiere, 0u);
  const uint32_t ponderation = CreerLigne<TypePonderation>(*Base().XiPonderation(), [](TypePonderation& P) {
    P.Numerateur = 1;
    P.Denominateur = 1;
  });
  const uint32_t alternance = CreerLigne<TypeAlternance>(*Base().XiAlternance(), [](TypeAlternance&) {});
  const uint32_t modalite = CreerLigne<TypeModalite>(*Base().XiModalite(), [](TypeModalite&) {});
  std::vector<uint32_t> cours;
  for (const bool verrouille : {false, true}) {
    cours.push_back(CreerLigne<TypeCours>(*Base().XiCours(), [&](TypeCours& C) {
      C.NumeroMatiere = matiere;
      C.NumeroPonderation = ponderation;
      C.NumeroAlternance = alternance;
      C.NumeroModalite = modalite;
      C.VerrouJaune = verrouille;
      C.Place = static_cast<uint32_t>(cours.size());
    }));
    ASSERT_NE(cours.back(), 0u);
  }
  // The courses and the sub-subject go as their services would take them.
  Agir("IServiceCours.Supprimer", [this](void* const* A) {
    ASSERT_TRUE(Base().XiCours()->Supprimer(ArgumentService<uint32_t>(A, 1)));
  });
  Agir("IServiceSousMatiere.Supprimer",
       [this](void* const* A) { ASSERT_TRUE(Base().XiSousMatiere()->Supprimer(ArgumentService<uint32_t>(A, 0))); });
  const std::string etat = B.EtatComplet();
  const std::string m = N(matiere);
  const std::string e = N(Vide);
  // By decreasing place: the locked course, then the other; both with the
  // options that reach locked courses and closed periods.
  const V cascade = {
      "IServiceProfesseur.ModifierMatierePrefTableau([]," + e + ",0)",
      "IServiceAlignementPrevisionnel.ModifierMatiereTableau([]," + e + ",0)",
      "IServiceRelationFamille.SupprimerTableau([],0)",
      "IServiceRelationMatiereEleve.SupprimerTableau([],0)",
      "IServiceRelationRencontreMatiere.NettoyerSurSuppressionMatiere(" + m + ")",
      "IServiceCours.Supprimer(" + N(cours[1]) + ",[0,1])",
      "IServiceCours.Supprimer(" + N(cours[0]) + ",[0,1])",
      "IServiceRelationMatiereMEF.SupprimerTableau([],0)",
      "IServiceServicePrevisionnel.SupprimerTableau([],0)",
      "IServiceAlignementMatierePrevisionnel.SupprimerTableau([],0)",
      "IServiceContrainteMatiereClasse.SupprimerTableau([],0,0)",
      "IServiceRelationClasseMatiere.SupprimerTableau([],0)",
      "IServiceRelationProfMatiere.SupprimerTableau([],0)",
      "IServiceRelationAssouplissementMatiereRessource.SupprimerTableau([],0)",
      "IServiceRelationRemplacantMatiere.SupprimerTableau([],0)",
      "IServiceStructurePRV.SupprimerTableau([],0)",
      "IServiceStructurePRV.SupprimerTableau([],0)",
      "IServiceRelationMatiereMatiereGEP.SupprimerTableau([],0)",
      "IServiceSaisiePrecision.ModifierMatiereTableau([]," + e + ",0)",
      "IServiceSousMatiere.Supprimer(" + N(sousMatiere) + ")",
      "IServiceService.SupprimerTableau([],0)",
      "IServiceDispense.SupprimerTableau([],0)",
      "IServiceCorrespondance.SupprimerTableau([],1)",
      "IServiceRelationMetaMatiereEleve.SupprimerTableau([],0)",
      "IServiceEvaluation.SupprimerTableau([],0)",
      "IServiceEvaluationHistorique.SupprimerTableau([],0)",
      "IServiceEvaluationHistorique.SupprimerTableau([],0)",
      "IServiceProgression.SupprimerTableau([],1,0)",
  };

  // A failure at any step undoes everything done before it.
  for (const int32_t etape : {1, 6, 20, 28}) {
    const int32_t avant = D.NombreAppels();
    D.EchouerAuAppel(avant + etape, [] { throw Exception(u"refusé"); });
    EXPECT_EQ(MessageDe([&] { Service->Supprimer(matiere); }), u"refusé") << etape;
    EXPECT_EQ(B.EtatComplet(), etat) << etape;
    EXPECT_EQ(JournalDepuis(static_cast<size_t>(avant)),
              V(cascade.begin(), cascade.begin() + etape)) << etape;
  }
  D.EchouerAuAppel(0, {});

  const size_t avant = D.Journal().size();
  Service->Supprimer(matiere);
  EXPECT_EQ(JournalDepuis(avant), cascade);
  EXPECT_FALSE(Xi().ArticleExiste(matiere));
  EXPECT_EQ(MessageDe([&] { Service->Supprimer(Vide); }), u"Le traitement n'est pas autorisé sur un article par défaut");
  EXPECT_THROW(Service->Supprimer(matiere), EExceptionArticleInexistant);
}

TEST_F(Matieres, SuppressionDesHistoriquesPeresEtDesPunitions) {
  const uint32_t matiere = CreerMatiere(u"Chimie");
  // A summary row and its detail row, then a detail row of another summary.
  TypeHistorique historique{};
  historique.NumeroMatiere = matiere;
  historique.EstPere = true;
  const uint32_t pere = LigneBrute(*Base().XiHistorique(), historique);
  historique.EstPere = false;
  historique.IdentHistoriquePere = Base().XiHistorique()->GetIdentDeNumero(pere);
  historique.Annee = 1;
  const uint32_t fils = LigneBrute(*Base().XiHistorique(), historique);
  historique.IdentHistoriquePere = 0;
  historique.Annee = 2;
  const uint32_t isole = LigneBrute(*Base().XiHistorique(), historique);
  ASSERT_TRUE(pere != 0 && fils != 0 && isole != 0);
  TypePunition punition{};
  punition.NumeroMatiere = matiere;
  const uint32_t p = LigneBrute(*Base().XiPunition(), punition);
  ASSERT_NE(p, 0u);
  // The history service takes a summary row's details with it; the
  // punishments' service writes the record it is given.
  Agir("IServiceHistorique.Supprimer", [&](void* const* A) {
    ASSERT_TRUE(Base().XiHistorique()->Supprimer(fils));
    ASSERT_TRUE(Base().XiHistorique()->Supprimer(ArgumentService<uint32_t>(A, 0)));
  });
  Agir("IServicePunition.Modifier", [this](void* const* A) {
    ASSERT_TRUE(Base().XiPunition()->Modifier(ArgumentService<uint32_t>(A, 0), ArgumentService<TypePunition>(A, 1)));
  });
  // The detail row left would keep the subject: the table refuses the
  // deletion, and everything is undone.
  EXPECT_THROW(Service->Supprimer(matiere), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(Base().XiHistorique()->ArticleExiste(pere));
  EXPECT_EQ(Lire(*Base().XiPunition(), p).NumeroMatiere, matiere);
  V journal = D.Journal();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "IServiceHistorique.Supprimer(" + N(pere) + ")"), 1);
  for (const std::string& ligne : journal)
    EXPECT_TRUE(ligne.find("IServiceHistorique.Supprimer(" + N(fils)) == std::string::npos &&
                ligne.find("IServiceHistorique.Supprimer(" + N(isole)) == std::string::npos)
        << ligne;
  const auto modification = std::find_if(journal.begin(), journal.end(), [&](const std::string& ALigne) {
    return ALigne.rfind("IServicePunition.Modifier(" + N(p) + ",", 0) == 0;
  });
  EXPECT_NE(modification, journal.end());

  ASSERT_TRUE(Base().XiHistorique()->Supprimer(isole));
  Service->Supprimer(matiere);
  EXPECT_FALSE(Xi().ArticleExiste(matiere));
  EXPECT_FALSE(Base().XiHistorique()->ArticleExiste(pere));
  EXPECT_EQ(Lire(*Base().XiPunition(), p).NumeroMatiere, 0u);
}

TEST_F(Matieres, SupprimerToutesGardeEtSignaleLaMatiereVide) {
  const uint32_t un = CreerMatiere(u"Chant");
  const uint32_t deux = CreerMatiere(u"Danse");
  const IPtr<IResultat> resultat = Service->SupprimerToutes(OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(ResultatsServicesEssai::Numeros(Partiel(resultat)->NumerosEnErreur()), std::vector<uint32_t>{Vide});
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 2);
  EXPECT_TRUE(Xi().ArticleExiste(Vide));
  EXPECT_FALSE(Xi().ArticleExiste(un));
  EXPECT_FALSE(Xi().ArticleExiste(deux));
}

// ---- The dictionary's file beside the program

class FichierMatieres : public Matieres {
 protected:
  void TearDown() override {
    std::error_code erreur;
    std::filesystem::remove(CheminNatif(TServiceMatiere::NomFichierMatieres()), erreur);
    Matieres::TearDown();
  }
  void Ecrire(const std::string& AOctets) {
    std::ofstream flux(CheminNatif(TServiceMatiere::NomFichierMatieres()), std::ios::binary | std::ios::trunc);
    flux << AOctets;
  }
  // A new service (its dictionary not yet filled).
  TServiceMatiere* Nouveau() { return CreerService<TServiceMatiere>(B.Liste(), &B.Base(), B.NetBase()); }
};

// One test for both files: there is one folder beside the program, and the
// tests of one executable may run at the same time.
TEST_F(FichierMatieres, PairesAjouteesJamaisSurUneCleIntegreeEtFichierIllisible) {
  Ecrire(TableMatieresDBase({{"SCIENCES ECO", "SES"},
                             {"FRANCAIS", "LETTRES"},
                             {"SANS COURT", ""},
                             {"EFFACEE", "X"},
                             {"ALLEMAND", "LV2"}},
                            {false, false, false, true, false}));
  TServiceMatiere* service = Nouveau();
  EXPECT_EQ(service->LibelleMetaMatiereDe(u"SCIENCES ECO"), u"SES");
  EXPECT_EQ(service->LibelleMetaMatiereDe(u"  ALLEMAND "), u"LV2");
  EXPECT_EQ(service->LibelleMetaMatiereDe(u"FRANCAIS"), u"FRANCAIS");
  EXPECT_EQ(service->LibelleMetaMatiereDe(u"SANS COURT"), u"");
  EXPECT_EQ(service->LibelleMetaMatiereDe(u"EFFACEE"), u"");
  for (const char16_t* libelle : cLibellesIntegres)
    EXPECT_EQ(service->LibelleMetaMatiereDe(libelle), TServiceMatiere::NormaliserLibelle(libelle));

  // A subject of a label the file gives takes that meta-subject.
  const uint32_t lv2 = CreerMeta(u"LV2");
  TypeMatiere modele;
  Xi().InitialiserArticle(modele);
  modele.Libelle = u"ALLEMAND";
  uint32_t numero = 0;
  service->CreerSurModele(modele, false, numero);
  EXPECT_EQ(Matiere(numero).NumeroMetaMatiere, lv2);
  EXPECT_TRUE(Matiere(numero).EstLVE);

  // A file whose header announces a record length of 0: the reader refuses
  // it, the dictionary keeps the built-in labels.
  std::string octets = TableMatieresDBase({{"SCIENCES ECO", "SES"}});
  octets[10] = 0;
  octets[11] = 0;
  Ecrire(octets);
  service = Nouveau();
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(service->LibelleMetaMatiereDe(u"SCIENCES ECO"), u"");
  const std::string message = ::testing::internal::GetCapturedStderr();
  // The reader's own message, naming the file.
  EXPECT_NE(message.find(VersUtf8(TServiceMatiere::NomFichierMatieres())), std::string::npos) << message;
  for (const char16_t* libelle : cLibellesIntegres)
    EXPECT_EQ(service->LibelleMetaMatiereDe(libelle), TServiceMatiere::NormaliserLibelle(libelle));
}

}  // namespace ServicesMatieresTest

// The grades product's registry and formatters: which class reads which
// stream, the version readers, the version blocks, the parameter file with
// header and the renaming of old section names.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "datacore/VlmFormattersViraMel.h"
#include "datacore/tests/NetEssai.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/ExceptionNet.h"
#include "platform/Encodage.h"
#include "platform/Flux.h"

namespace VlmFormattersViraMelTest {

using namespace Type_ProduitMorvaneKelsa;

namespace {

struct TSource {
  explicit TSource(const std::vector<uint8_t>& AOctets)
      : FFlux(AOctets), FFormatter(TEncoding::UTF8(), true, &FFlux, false, nullptr) {}
  TBytesStream FFlux;
  TBinaryFormatter FFormatter;
};

std::vector<uint8_t> Concatener(std::initializer_list<std::vector<uint8_t>> AParties) {
  std::vector<uint8_t> octets;
  for (const auto& partie : AParties) octets.insert(octets.end(), partie.begin(), partie.end());
  return octets;
}

// A 316-byte header of signature ASignature, layout AVersion.ASousVersion,
// data version 21.0.3.7 "VIRAMEL" and the identifier AIdentifiant.
std::vector<uint8_t> Entete316(uint16_t ASignature, uint8_t AVersion, uint8_t ASousVersion,
                               const Chaine& AIdentifiant = u"{0F8E3B2A-1C4D-4E5F-8A9B-0C1D2E3F4A5B}") {
  TypeEnteteFichierVlm entete;
  entete.EnteteNetFichier.Signature = ASignature;
  entete.EnteteNetFichier.VersionFichier = AVersion;
  entete.EnteteNetFichier.SousVersionFichier = ASousVersion;
  entete.EnteteNetFichier.VersionBase.DepuisTypeVersion(CreerVersion({21, 0, 3, 7}, u"VIRAMEL"));
  entete.IdentifiantBase = TypeChaineCourte38Ansi(AIdentifiant);
  const TypeOctetsEnteteFichierVlm octets = EnteteFichierVlm::EnOctets(entete);
  return std::vector<uint8_t>(octets.begin(), octets.end());
}

std::string Version(const TypeVersion& AVersion) { return VersUtf8(NumerosVersionEnChaine(AVersion, u".", 0)); }

using TClasseAttendue = std::function<TNetFormatterClass()>;

template <class T>
TClasseAttendue Classe() {
  return [] { return ClasseNetFormatter<T>(); };
}

const TClasseAttendue kAucune = []() -> TNetFormatterClass { return nullptr; };

// An old version block 10.0.5.3.
const std::vector<uint8_t> kBlocAncien = DepuisHex("0A00000005000300" "0000");

}  // namespace

TEST(VlmFormattersViraMel, ClasseDeLectureSelonLeDebutDuFlux) {
  struct Cas {
    const char* nom;
    std::vector<uint8_t> octets;
    TClasseAttendue classe;
  };
  const std::vector<Cas> cas = {
      {"fichier unique", Concatener({DepuisHex("500B"), std::vector<uint8_t>(400, 0)}),
       Classe<TVlmFormatterVLMMonoFichier>()},
      {"parametres avec entete", Entete316(0xFF00, 1, 0), Classe<TVlmFormatterFichierVlm>()},
      {"agrege", Concatener({DepuisHex("F0FF"), std::vector<uint8_t>(20, 0)}), Classe<TVlmFormatterFichierVlmAgrege>()},
      {"table avec compteur", Concatener({DepuisHex("BDED"), std::vector<uint8_t>(20, 0)}),
       Classe<TVlmFormatterXiCompteur>()},
      {"table sans entete", Concatener({DepuisHex("FFFFFFFF"), kBlocAncien}),
       Classe<TNetXiMultiFichierSansEnteteFormatter>()},
      {"ancien fichier unique", Concatener({DepuisHex("FFFF0000"), kBlocAncien}),
       Classe<TVlmFormatterViraMelAncienMonoFichier>()},
      {"FF FF sans quatre FF ni bloc", Concatener({DepuisHex("FFFFFF00"), std::vector<uint8_t>(10, 0xEE)}), kAucune},
      {"FF FF FF seulement", DepuisHex("FFFFFF"), kAucune},
      {"ancien fichier de parametres", Concatener({kBlocAncien, std::vector<uint8_t>(30, 0x41)}),
       Classe<TVlmFormatterFichierVlmAncien>()},
      {"dix zeros", std::vector<uint8_t>(10, 0), Classe<TVlmFormatterFichierVlmAncien>()},
      {"neuf zeros", std::vector<uint8_t>(9, 0), kAucune},
      {"un octet", DepuisHex("05"), kAucune},
      {"vide", {}, kAucune},
      {"bloc invraisemblable", DepuisHex("0B00000005000300000000"), kAucune},
      {"inconnu", DepuisHex("1234567800000000000000"), kAucune},
  };
  IPtr<IListeNetFormatterClass> liste(new TListeNetFormatterClassViraMel());
  for (const auto& c : cas) {
    TSource source(c.octets);
    if (c.octets.size() > 1) source.FFlux.SetPosition(1);
    EXPECT_EQ(liste->ChercherClasse(&source.FFormatter, u".vlm"), c.classe()) << c.nom;
    EXPECT_EQ(source.FFlux.GetPosition(), c.octets.size() > 1 ? 1 : 0) << c.nom;
  }
  EXPECT_EQ(liste->GetClasseCourante(), ClasseNetFormatter<TVlmFormatterVLMMonoFichier>());
}

TEST(VlmFormattersViraMel, LecteursDeVersion) {
  struct Cas {
    const char* nom;
    std::vector<uint8_t> octets;
    int32_t resultat;
    const char* version;
  };
  const std::vector<Cas> cas = {
      {"ancien fichier de parametres", Concatener({kBlocAncien, std::vector<uint8_t>(4, 0)}), 1, "10.0.5.3"},
      {"ancien fichier unique", Concatener({DepuisHex("FFFF0000"), DepuisHex("0900000002000100" "0000")}), 1,
       "9.0.2.1"},
      {"parametres avec entete", Entete316(0xFF00, 1, 0), 1, "21.0.3.7"},
      {"agrege", Entete316(0xFFF0, 1, 0), 1, "21.0.3.7"},
      {"agrege court", Concatener({DepuisHex("F0FF"), std::vector<uint8_t>(300, 0)}), -1, ""},
      {"fichier unique", Concatener({Entete316(0x0B50, 1, 1), std::vector<uint8_t>(10, 0)}), 1, "21.0.3.7"},
      {"table avec compteur", Entete316(0xEDBD, 2, 0), -4, ""},
      {"table sans entete", std::vector<uint8_t>(40, 0xFF), -4, ""},
      {"inconnu", DepuisHex("12345678"), -1, ""},
  };
  IPtr<IListeNetFormatterClass> liste(new TListeNetFormatterClassViraMel());
  for (const auto& c : cas) {
    TSource source(c.octets);
    source.FFlux.SetPosition(2);
    TNetFormatterClass classe = nullptr;
    TypeVersion version;
    TypeProduitMorvaneKelsa produit = PMK_NONASSIGNE;
    EXPECT_EQ(liste->LireVersion(&source.FFormatter, u".vlm", classe, version, produit), c.resultat) << c.nom;
    if (c.resultat == 1) {
      EXPECT_EQ(Version(version), c.version) << c.nom;
    }
    if (classe != nullptr) {
      EXPECT_EQ(produit, PMK_VIRAMEL) << c.nom;
    }
    EXPECT_EQ(source.FFlux.GetPosition(), 2) << c.nom;
  }
}

TEST(VlmFormattersViraMel, VersionDUnFichierParSonNom) {
  TDossierEssai dossier;
  const Chaine chemin = dossier.Chemin("base.vlm");
  EcrireFichier(chemin, Concatener({kBlocAncien, std::vector<uint8_t>(4, 0)}));
  IPtr<IListeNetFormatterClass> liste(new TListeNetFormatterClassViraMel());
  TNetFormatterClass classe = nullptr;
  TypeVersion version;
  TypeProduitMorvaneKelsa produit = PMK_NONASSIGNE;
  EXPECT_EQ(liste->LireVersionFichier(chemin, classe, version, produit), 1);
  EXPECT_EQ(classe, ClasseNetFormatter<TVlmFormatterFichierVlmAncien>());
  EXPECT_EQ(Version(version), "10.0.5.3");
  EXPECT_EQ(produit, PMK_VIRAMEL);
  EXPECT_EQ(liste->LireVersionFichier(dossier.Chemin("absent.vlm"), classe, version, produit), -3);
}

TEST(VlmFormattersViraMel, BlocsDeVersion) {
  std::vector<uint8_t> motif(400);
  for (size_t i = 0; i < motif.size(); ++i) motif[i] = static_cast<uint8_t>(i * 7 + 1);
  const auto attendu = [&](size_t ADebut) { return std::vector<uint8_t>(motif.begin() + ADebut, motif.begin() + ADebut + 64); };
  const auto bloc = [](IFormattersFichierVlm& AFormatter) {
    TypeBlocVersionVlm octets;
    octets.fill(0xAA);
    AFormatter.LireBlocVersion(octets);
    return std::vector<uint8_t>(octets.begin(), octets.end());
  };
  {
    TSource source(motif);
    TVlmFormatterFichierVlmAncien formatter(static_cast<IFormatter*>(&source.FFormatter));
    EXPECT_EQ(bloc(formatter), attendu(0));
  }
  {
    TSource source(motif);
    TVlmFormatterViraMelAncienMonoFichier formatter(static_cast<IFormatter*>(&source.FFormatter));
    EXPECT_EQ(bloc(formatter), attendu(4));
  }
  {
    TSource source(motif);
    source.FFlux.SetPosition(9);
    TVlmFormatterFichierVlm formatter(static_cast<IFormatter*>(&source.FFormatter));
    EXPECT_EQ(bloc(formatter), attendu(276));
    EXPECT_EQ(source.FFlux.GetPosition(), 9);
  }
  {
    TSource source(Entete316(0x0B50, 1, 1));
    TVlmFormatterVLMMonoFichier formatter(static_cast<IFormatter*>(&source.FFormatter));
    EXPECT_EQ(Hex(bloc(formatter)), "150000000300" + std::string(116, '0'));
  }
  {
    TSource source(kBlocAncien);
    TVlmFormatterFichierVlmAncien formatter(static_cast<IFormatter*>(&source.FFormatter));
    EXPECT_EQ(bloc(formatter), std::vector<uint8_t>(64, 0));
  }
  {
    TSource source(DepuisHex("500B"));
    TVlmFormatterVLMMonoFichier formatter(static_cast<IFormatter*>(&source.FFormatter));
    EXPECT_EQ(bloc(formatter), std::vector<uint8_t>(64, 0));
  }
}

TEST(VlmFormattersViraMel, SignaturesEtProduits) {
  EXPECT_EQ(TVlmFormatterVLMMonoFichier::cSignature, 0x0B50);
  EXPECT_EQ(TVlmFormatterXiCompteur::cSignatureEntete, 0xEDBD);
  EXPECT_EQ(ClasseNetFormatter<TVlmFormatterVLMMonoFichier>()->GetProduit(), PMK_VIRAMEL);
  EXPECT_EQ(ClasseNetFormatter<TVlmFormatterFichierVlm>()->GetEncodageFichier(), TEncoding::Default());
  EXPECT_EQ(ClasseNetFormatter<TVlmFormatterXiCompteur>()->GetEncodageFichier(), TEncoding::UTF8());
  EXPECT_EQ(ClasseNetFormatter<TVlmFormatterVLMMonoFichier>()->GetEncodageFichier(), TEncoding::UTF8());
  // The current single file writes its signature.
  TSource source({});
  TVlmFormatterVLMMonoFichier formatter(static_cast<IFormatter*>(&source.FFormatter));
  IPtr<IResultat> erreur;
  formatter.EcrireEntete(erreur);
  const std::vector<uint8_t> octets = source.FFlux.Bytes();
  ASSERT_GE(octets.size(), 4u);
  EXPECT_EQ(Hex(std::vector<uint8_t>(octets.begin(), octets.begin() + 4)), "500B0101");
}

TEST(VlmFormattersViraMel, ParametresAvecEnteteCourtOuAbime) {
  {
    TSource source(Concatener({DepuisHex("00FF"), std::vector<uint8_t>(100, 0)}));
    TVlmFormatterFichierVlm formatter(static_cast<IFormatter*>(&source.FFormatter));
    IPtr<IResultat> erreur;
    EXPECT_THROW(formatter.LireEntete(erreur), EReadError);
  }
  {
    TSource source(Concatener({DepuisHex("00FF"), std::vector<uint8_t>(100, 0)}));
    TVlmFormatterFichierVlm formatter(static_cast<IFormatter*>(&source.FFormatter));
    formatter.SetLeverExceptions(false);
    IPtr<IResultat> erreur;
    try {
      formatter.LireEntete(erreur);
      ADD_FAILURE() << "a short header was read";
    } catch (EExceptionLectureStream& e) {
      EXPECT_EQ(VersUtf8(e.Message()), "LireEnteteFichier  : Erreur chargement");
    }
  }
  {
    auto octets = Entete316(0xFF00, 1, 0);
    octets[276] = 39;
    TSource source(octets);
    TVlmFormatterFichierVlm formatter(static_cast<IFormatter*>(&source.FFormatter));
    IPtr<IResultat> erreur;
    EXPECT_THROW(formatter.LireEntete(erreur), EExceptionLectureStream);
  }
  {
    TSource source(Entete316(0xFF00, 1, 0));
    TVlmFormatterFichierVlm formatter(static_cast<IFormatter*>(&source.FFormatter));
    IPtr<IResultat> erreur;
    formatter.LireEntete(erreur);
    EXPECT_FALSE(erreur);
    EXPECT_EQ(source.FFlux.GetPosition(), 316);
    EXPECT_FALSE(formatter.EstDonneeSuivante());
  }
}

TEST(VlmFormattersViraMel, ParametresAvecEnteteEcrits) {
  TSource source({});
  TVlmFormatterFichierVlm formatter(static_cast<IFormatter*>(&source.FFormatter));
  IPtr<IResultat> erreur;
  formatter.EcrireEntete(erreur);
  const std::vector<uint8_t> octets = source.FFlux.Bytes();
  ASSERT_EQ(octets.size(), 316u);
  EXPECT_EQ(Hex(std::vector<uint8_t>(octets.begin(), octets.begin() + 5)), "00FF010000");
  EXPECT_EQ(std::count(octets.begin() + 4, octets.end(), 0), 312);
}

TEST(VlmFormattersViraMel, NomsDesAnciennesSections) {
  struct Cas {
    const char16_t* nom;
    std::vector<uint8_t> version;
    const char16_t* attendu;
  };
  const Cas cas[] = {
      {u"PERIODE", {11, 5}, u"PERIODENOTATION"},
      {u"PERIODE", {12, 0}, u"PERIODE"},
      {u"PERIODE", {12}, u"PERIODE"},
      {u"periode", {10}, u"PERIODENOTATION"},
      {u"LIEU", {11}, u"LIEUVLMAVANTTARVIK"},
      {u"LIEU", {19, 9, 9, 9}, u"LIEUVLMAVANTTARVIK"},
      {u"LIEU", {20}, u"LIEU"},
      {u"ETABLISSEMENT", {11}, u"ETABLISSEMENTVLMAVANTTARVIK"},
      {u"Etablissement", {12}, u"Etablissement"},
      {u"classe", {11}, u"CLASSE"},
      {u"classe", {12}, u"classe"},
      {u"BasesProfesseurs", {3}, u"BASESPROFESSEURS"},
      {u"SMS", {}, u"SMSENVOYE"},
      {u"SUIVIS", {11, 99}, u"SUIVIABSENCERETARD"},
      {u"RelationSessionDeStageClasse", {15}, u"RELATIONSESSIONDESTAGERESSOURCE"},
      {u"RELATIONMATIEREMEF", {19}, u"RELATIONMATIEREMEFGEP"},
      {u"ELEVE", {10}, u"ELEVE"},
      {u"PERIODE", {21, 0, 0, 1}, u"PERIODE"},
  };
  TSource source({});
  TVlmFormatterVLMMonoFichier formatter(static_cast<IFormatter*>(&source.FFormatter));
  for (const auto& c : cas) {
    const TypeNumerosVersion numeros(c.version.data(), static_cast<int32_t>(c.version.size()));
    Chaine traduit;
    formatter.TraduireNomNetDonnee(c.nom, TypeVersion{numeros, u""}, traduit);
    EXPECT_EQ(VersUtf8(traduit), VersUtf8(c.attendu)) << VersUtf8(c.nom) << " " << Version(TypeVersion{numeros, u""});
  }
}

}  // namespace VlmFormattersViraMelTest

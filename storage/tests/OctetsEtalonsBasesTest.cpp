// The bytes of the stored base, frozen. The program writes the school base
// in one layout and version only, the grades product's current single file
// (every table in its current stored form), with two signatures: the base
// (0x0B50) and the teacher's grade book (0x0B46). Three bases pin it down:
//
// - a small base, and a small grade book, with every stored table filled
//   (one row per table, every field set to a value other than its type's
//   default, as the round-trip fixture makes it; the parameter groups at
//   their defaults, the clock stopped and what a new base draws at random
//   fixed): written, each must give its golden file (data/base-complete.vlm.z,
//   data/carnet-complet.vlm.z: the file, zlib-compressed) byte for byte; the
//   golden file read back must give the rows the fixture made, table by
//   table, row by row, and write again its own bytes;
// - the generated school (tools/GenerateurBaseScolaire, small size, seed 1),
//   too big to keep: data/ecole-petite-graine-1.empreintes holds per section
//   the size and SHA-256 of its bytes and, for a stored table, the number
//   and a SHA-256 of the rows the file reads back as (each row's fields as
//   text, rows in ident order), then the whole file's size and SHA-256; the
//   rows read must also be those the generator reports making. The file
//   records the folder it was written in (the base's own folders in its
//   parameters, the original name in its identity card): it is written
//   under /tmp in a folder of fixed length, whose random part is put back
//   to XXXXXX before the digests.
//
// A mismatch names the first section (the headers, the parameter block or
// the stored table) whose bytes differ and the offset of the first byte
// that does. The sections are cut here from the layout the base-file format
// page describes, apart from the program's own reader, so that a fault of
// the reader cannot hide one of the writer.
//
// When a change of the stored bytes is wanted, MK_ETALONS_STOCKAGE=reecrire
// rewrites the golden files in the source folder (the test then passes and
// says so); review their difference before committing them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "datacore/NetXi.h"
#include "foundation/Hachage.h"
#include "platform/CompressionZlib.h"
#include "platform/OperationsFichiers.h"
#include "platform/Texte.h"
#include "platform/tests/DossierSourcesEssai.h"
#include "storage/tests/AllerRetourBaseEssai.h"
#include "storage/tests/EcoleGenereeStockageEssai.h"
#include "storage/tests/CarnetAncienEssai.h"
#include "tables/settings/ParametresTrv_Monoposte.h"
#include "tables/settings/ParametresTrv_Propriete.h"
#include "tables/settings/ParametresTrv_TachesAuto.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"
#include "tools/GenerateurBaseScolaire/Tirage.h"

namespace OctetsEtalonsBasesTest {

namespace {

using namespace AllerRetourBaseEssai;
using EcoleGenereeStockageEssai::FichierEcoleGeneree;

constexpr uint32_t cGraineEcole = 1;
// The identifier of the filled base: a new base draws one at random.
constexpr char16_t cIdentifiantBaseComplete[] = u"{5A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9}";
// Far above what the golden base may grow to; bounds the decompression.
constexpr size_t cTailleMaxBaseComplete = 64u << 20;

std::string CheminEtalon(const std::string& ANom) { return DossierSourcesEssai() + "/storage/tests/data/" + ANom; }

bool ReecrireEtalons() {
  const char* valeur = std::getenv("MK_ETALONS_STOCKAGE");
  return valeur != nullptr && std::string(valeur) == "reecrire";
}

std::vector<uint8_t> LireFichier(const std::string& AChemin) {
  std::ifstream fichier(AChemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
}

void EcrireEtalon(const std::string& ANom, const std::vector<uint8_t>& AOctets) {
  ASSERT_TRUE(EcrireFichierAtomique(DepuisUtf8(CheminEtalon(ANom)), AOctets)) << CheminEtalon(ANom);
  std::printf("golden file rewritten: %s\n", CheminEtalon(ANom).c_str());
}

std::string Sha256(const uint8_t* AOctets, size_t ATaille) {
  return VersUtf8(Hachage::SHA256EnHexa(Hachage::SHA256Buffer(AOctets, ATaille)));
}

// ---------------------------------------------------------------- sections

// One section of a single-file base: the headers, the parameter block, one
// stored datum (named after it), or the commands appended at the end.
struct TSection {
  std::string Nom;
  size_t Debut = 0;
  size_t Taille = 0;
};

uint32_t Lire32(const std::vector<uint8_t>& AOctets, size_t APosition) {
  uint32_t valeur = 0;
  std::memcpy(&valeur, AOctets.data() + APosition, 4);
  return valeur;
}

// The sections of a single-file base, in file order; AErreur says where the
// layout breaks (the sections cut before it are kept).
std::vector<TSection> Sections(const std::vector<uint8_t>& AFichier, std::string& AErreur) {
  std::vector<TSection> sections;
  AErreur.clear();
  if (AFichier.size() < 280) {
    AErreur = "file shorter than its headers";
    return sections;
  }
  // Layout 1.0 has a 4-byte base header, every other one 44 bytes.
  const bool disposition10 = AFichier[2] == 1 && AFichier[3] == 0;
  size_t position = 276 + (disposition10 ? 4 : 44);
  sections.push_back({"ENTETES", 0, position});
  const auto chaine = [&](std::string& AValeur) {
    if (position + 4 > AFichier.size()) return false;
    const uint32_t longueur = Lire32(AFichier, position);
    if (longueur > AFichier.size() - position - 4) return false;
    AValeur.assign(reinterpret_cast<const char*>(AFichier.data() + position + 4), longueur);
    position += 4 + longueur;
    return true;
  };
  const auto taille = [&](uint32_t& AValeur) {
    if (position + 4 > AFichier.size()) return false;
    AValeur = Lire32(AFichier, position);
    position += 4;
    return AValeur <= AFichier.size() - position;
  };
  while (position < AFichier.size()) {
    const size_t debut = position;
    std::string etiquette, nom, classe;
    uint32_t contenu = 0;
    if (!chaine(etiquette)) {
      AErreur = "unreadable tag at " + std::to_string(debut);
      break;
    }
    if (etiquette == "DATA" && !(chaine(nom) && chaine(classe))) {
      AErreur = "unreadable datum name at " + std::to_string(debut);
      break;
    }
    if ((etiquette != "PARAM" && etiquette != "DATA" && etiquette != "CMD") || !taille(contenu)) {
      AErreur = "unknown tag or bad size at " + std::to_string(debut) + " (" + etiquette + ")";
      break;
    }
    position += contenu;
    const std::string nomSection = etiquette == "PARAM" ? "PARAMETRES" : etiquette == "CMD" ? "COMMANDES" : nom;
    if (etiquette == "CMD" && !sections.empty() && sections.back().Nom == "COMMANDES")
      sections.back().Taille = position - sections.back().Debut;
    else
      sections.push_back({nomSection, debut, position - debut});
  }
  return sections;
}

// Empty when AObtenu has the bytes of AAttendu; else the first section that
// differs (or is missing on either side), with its first differing byte.
std::string PremiereSectionDifferente(const std::vector<uint8_t>& AObtenu, const std::vector<uint8_t>& AAttendu) {
  if (AObtenu == AAttendu) return {};
  std::string erreurObtenu, erreurAttendu;
  const std::vector<TSection> obtenues = Sections(AObtenu, erreurObtenu);
  const std::vector<TSection> attendues = Sections(AAttendu, erreurAttendu);
  std::ostringstream texte;
  for (size_t i = 0; i < obtenues.size() || i < attendues.size(); ++i) {
    if (i >= obtenues.size()) return "section " + attendues[i].Nom + " missing from the bytes written";
    if (i >= attendues.size()) return "section " + obtenues[i].Nom + " written but not in the golden file";
    const TSection& o = obtenues[i];
    const TSection& a = attendues[i];
    if (o.Nom != a.Nom) return "section " + std::to_string(i) + " is " + o.Nom + " instead of " + a.Nom;
    size_t k = 0;
    while (k < o.Taille && k < a.Taille && AObtenu[o.Debut + k] == AAttendu[a.Debut + k]) ++k;
    if (k < o.Taille || k < a.Taille) {
      texte << "section " << o.Nom << " differs from its byte " << k << " (file offset " << o.Debut + k << "): "
            << o.Taille << " bytes written, " << a.Taille << " in the golden file";
      return texte.str();
    }
  }
  return "the sections are equal but the files differ (" + erreurObtenu + " / " + erreurAttendu + ")";
}

// ---------------------------------------------------------------- listing

// The rows a stored table holds: their number and a digest of their
// content, rows in ident order.
struct TRangeesLues {
  uint32_t Nombre = 0;
  std::string Empreinte;
};

std::map<std::string, TRangeesLues> RangeesLues(TNetBase& ABase) {
  std::map<std::string, TRangeesLues> rangees;
  for (TNetXi* netXi : TablesStockees(ABase)) {
    TXiClientServeur_* table = netXi->GetXi();
    std::map<uint32_t, uint32_t> numerosParIdent;
    for (uint32_t numero : *table) numerosParIdent[table->GetIdentDeNumero(numero)] = numero;
    std::string texte;
    for (const auto& [ident, numero] : numerosParIdent) {
      texte += std::to_string(ident) + "\n";
      for (const std::string& champ : ContenuRangee(table, numero)) texte += "  " + champ + "\n";
    }
    rangees[VersUtf8(netXi->GetNom())] = {table->NbArticles(),
                                          Sha256(reinterpret_cast<const uint8_t*>(texte.data()), texte.size())};
  }
  return rangees;
}

// The fingerprints of a file: per section its size and digest and, for a
// stored table, the rows read back; then the file's size and digest.
std::string Empreintes(const std::vector<uint8_t>& AFichier, const std::map<std::string, TRangeesLues>& ARangees) {
  std::string erreur;
  const std::vector<TSection> sections = Sections(AFichier, erreur);
  std::ostringstream texte;
  texte << "# size sha256-of-bytes rows-read sha256-of-rows-read section\n"
        << "# rewritten by MK_ETALONS_STOCKAGE=reecrire (storage/tests/OctetsEtalonsBasesTest.cpp)\n";
  for (const TSection& section : sections) {
    const auto rangees = ARangees.find(section.Nom);
    texte << section.Taille << ' ' << Sha256(AFichier.data() + section.Debut, section.Taille) << ' ';
    if (rangees == ARangees.end() || section.Nom == "ENTETES" || section.Nom == "PARAMETRES")
      texte << "- -";
    else
      texte << rangees->second.Nombre << ' ' << rangees->second.Empreinte;
    texte << ' ' << section.Nom << '\n';
  }
  if (!erreur.empty()) texte << "# " << erreur << '\n';
  // Last, so that a difference is first seen in the section it lies in.
  texte << AFichier.size() << ' ' << Sha256(AFichier.data(), AFichier.size()) << " - - FICHIER\n";
  return texte.str();
}

// Every occurrence of ADossier in AOctets turned into AFixe, of its length.
void RemplacerDossier(std::vector<uint8_t>& AOctets, const std::string& ADossier, const std::string& AFixe) {
  if (ADossier.empty() || ADossier.size() != AFixe.size()) return;
  auto debut = AOctets.begin();
  while (true) {
    const auto trouve = std::search(debut, AOctets.end(), ADossier.begin(), ADossier.end());
    if (trouve == AOctets.end()) return;
    std::copy(AFixe.begin(), AFixe.end(), trouve);
    debut = trouve + static_cast<std::ptrdiff_t>(AFixe.size());
  }
}

std::vector<std::string> Lignes(const std::string& ATexte) {
  std::vector<std::string> lignes;
  std::istringstream flux(ATexte);
  for (std::string ligne; std::getline(flux, ligne);) lignes.push_back(ligne);
  return lignes;
}

// Empty when the listings agree; else their first differing line.
std::string PremiereEmpreinteDifferente(const std::string& AObtenu, const std::string& AAttendu) {
  const std::vector<std::string> obtenues = Lignes(AObtenu);
  const std::vector<std::string> attendues = Lignes(AAttendu);
  for (size_t i = 0; i < obtenues.size() || i < attendues.size(); ++i) {
    const std::string o = i < obtenues.size() ? obtenues[i] : "(none)";
    const std::string a = i < attendues.size() ? attendues[i] : "(none)";
    if (o != a) return "line " + std::to_string(i + 1) + ": written\n  " + o + "\ngolden\n  " + a;
  }
  return {};
}

// ---------------------------------------------------------------- bases

// The file of a base as it writes it (the base stream's single block).
std::vector<uint8_t> FichierEcrit(TNetBase& ABase) {
  std::string erreur;
  const std::vector<uint8_t> flux = EcrireBase(ABase, erreur);
  EXPECT_EQ(erreur, "");
  if (flux.size() < 4 || Lire32(flux, 0) != flux.size() - 4) {
    ADD_FAILURE() << "the base stream is not one size-prefixed file (" << flux.size() << " bytes)";
    return {};
  }
  return {flux.begin() + 4, flux.end()};
}

std::string Lignes(const std::vector<std::string>& ALignes) {
  std::string texte;
  for (const std::string& ligne : ALignes) texte += "\n  " + ligne;
  return texte;
}

// What a new base draws at random, fixed: its identifier, its own number
// and the scrambling prefixes of its single-user passwords (empty ones).
// The automatic archive gets a folder: a read turns off an archive that has
// none, which a new base's defaults are.
void FixerValeursTirees(TNetBase& ABase, TBaseXiTrv& ABaseXi) {
  TParametresTachesAuto* taches = ABaseXi.ParametresTachesAuto();
  TypeParametresArchivageViramel archivage = taches->GetArchivageViramel();
  archivage.RepertoireArchivage = u"/srv/ecole/Archives";
  taches->SetArchivageViramel(archivage);
  ABase.SetIdentifiant(cIdentifiantBaseComplete);
  ABaseXi.ParametresPropriete()->SetIdentificateur(424242);
  GenerateurBaseScolaire::TTirage tirage(cGraineEcole);
  for (int32_t mode = 1; mode <= 2; ++mode) {
    TypeMotDePasseCrypte motDePasse;
    GenerateurBaseScolaire::Brouiller(tirage, Chaine(), motDePasse.FValeurCryptee, sizeof motDePasse.FValeurCryptee);
    ABaseXi.ParametresMonoposte()->SetMotDePasse(motDePasse, mode);
  }
}

// Fills every stored table of ABase (a table that refuses its row fails the
// test), writes it twice (a write records its instant in the base's
// properties: the second write's bytes are those a read gives back) and
// compares the bytes with the golden file ANomEtalon; then reads the golden
// file into ARelue and compares it with ABase row by row, and ARelue's
// writing with the golden file.
void ExpectCommeEtalonComplet(TNetBase& ABase, TNetBase& ARelue, const std::string& ANomEtalon) {
  ASSERT_GT(TablesStockees(ABase).size(), 200u);
  for (const auto& [table, texte] : RemplirChaqueTable(ABase)) ADD_FAILURE() << table << ": " << texte;
  for (TNetXi* netXi : TablesStockees(ABase))
    EXPECT_GT(netXi->GetXi()->NbArticles(), 0u) << VersUtf8(netXi->GetNom());
  FichierEcrit(ABase);
  const std::vector<uint8_t> ecrit = FichierEcrit(ABase);
  ASSERT_FALSE(ecrit.empty());

  if (ReecrireEtalons()) EcrireEtalon(ANomEtalon, CompresserZlib(ecrit.data(), ecrit.size()));
  const std::vector<uint8_t> compresse = LireFichier(CheminEtalon(ANomEtalon));
  ASSERT_FALSE(compresse.empty()) << CheminEtalon(ANomEtalon);
  const std::vector<uint8_t> etalon = DecompresserZlib(compresse.data(), compresse.size(), cTailleMaxBaseComplete);

  // Written: the golden bytes.
  EXPECT_EQ(PremiereSectionDifferente(ecrit, etalon), "");

  // Read back: the rows the fixture made, and the golden bytes again.
  bool toutLu = false;
  EXPECT_EQ(LireBase(ARelue, FluxDeFichier(etalon), toutLu), "");
  EXPECT_TRUE(toutLu);
  const std::vector<std::string> differences = ComparerBases(ABase, ARelue, 1000);
  EXPECT_TRUE(differences.empty()) << "the golden file reads back otherwise:" << Lignes(differences);
  EXPECT_EQ(PremiereSectionDifferente(FichierEcrit(ARelue), etalon), "") << "written again after the read";
}

}  // namespace

TEST(OctetsEtalonsBases, BaseCompleteEcriteEtRelueCommeSonEtalon) {
  const THorlogeArretee horloge;
  TBaseAllerRetour a(true);
  FixerValeursTirees(*a.Base, *a.BaseXi);
  TBaseAllerRetour b(true);
  ExpectCommeEtalonComplet(*a.Base, *b.Base, "base-complete.vlm.z");
}

// A teacher's grade book of the current layout (its own signature), every
// table filled the same way.
TEST(OctetsEtalonsBases, CarnetCompletEcritEtReluCommeSonEtalon) {
  const THorlogeArretee horloge;
  TBaseCarnetEssai a({21, 0, 0, 0});
  FixerValeursTirees(*a.Base, *a.Xi);
  TBaseCarnetEssai b({21, 0, 0, 0});
  ExpectCommeEtalonComplet(*a.Base, *b.Base, "carnet-complet.vlm.z");
}

TEST(OctetsEtalonsBases, EcoleGenereeEcriteEtRelueCommeSesEmpreintes) {
  std::vector<GenerateurBaseScolaire::TCompteTable> compte;
  std::string dossier;
  std::vector<uint8_t> ecole = FichierEcoleGeneree(cGraineEcole, &compte, "/tmp", &dossier);
  ASSERT_GT(ecole.size(), 100000u);
  const std::string dossierFixe = "/tmp/aller-retour-XXXXXX";
  ASSERT_EQ(dossier.size(), dossierFixe.size()) << dossier;
  RemplacerDossier(ecole, dossier, dossierFixe);

  // Read back: every stored table holds the rows the generator made.
  const THorlogeArretee horloge;
  TBaseClientServeur relue;
  bool toutLu = false;
  ASSERT_EQ(LireBase(*relue.Base, FluxDeFichier(ecole), toutLu), "");
  EXPECT_TRUE(toutLu);
  const std::map<std::string, TRangeesLues> rangees = RangeesLues(*relue.Base);
  for (const GenerateurBaseScolaire::TCompteTable& table : compte) {
    const auto lue = rangees.find(VersUtf8(table.Nom));
    ASSERT_TRUE(lue != rangees.end()) << VersUtf8(table.Nom);
    EXPECT_EQ(lue->second.Nombre, table.Lignes) << VersUtf8(table.Nom);
  }

  const std::string empreintes = Empreintes(ecole, rangees);
  const std::string nomEtalon = "ecole-petite-graine-" + std::to_string(cGraineEcole) + ".empreintes";
  if (ReecrireEtalons()) EcrireEtalon(nomEtalon, std::vector<uint8_t>(empreintes.begin(), empreintes.end()));
  const std::vector<uint8_t> etalon = LireFichier(CheminEtalon(nomEtalon));
  ASSERT_FALSE(etalon.empty()) << CheminEtalon(nomEtalon);
  EXPECT_EQ(PremiereEmpreinteDifferente(empreintes, std::string(etalon.begin(), etalon.end())), "");
}

}  // namespace OctetsEtalonsBasesTest

#include "platform/RessourcesProgrammePE.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <set>

#include "platform/Conversions.h"
#include "platform/Format.h"
#include "platform/RessourcesPlateforme.h"

MK_DEFINIR_CLASSE(EProgrammePEIncorrect, Exception, nullptr)

namespace {

constexpr uint16_t cMagicPE32 = 0x10B;
constexpr uint16_t cMagicPE32Plus = 0x20B;
constexpr uint32_t cTypeRCData = 10;
constexpr uint32_t cIndiceRepertoireRessources = 2;
constexpr uint32_t cIndiceRepertoireSecurite = 4;
constexpr size_t cTailleEnteteSection = 40;
// Windows loads no program of more sections.
constexpr uint16_t cSectionsMax = 96;
// Type, name, language: a deeper tree is no resource tree.
constexpr int cProfondeurMax = 3;
// Initialised data, readable.
constexpr uint32_t cCaracteristiquesRessources = 0x40000040;
constexpr uint32_t cBitSousRepertoire = 0x80000000;

[[noreturn]] void Refuser(const TResourceString& ARaison, ChaineVue ADetail = {}) {
  throw EProgrammePEIncorrect(
      Format(LoadResString(rsProgrammePEIncorrect), {Format(LoadResString(ARaison), {Chaine(ADetail)})}));
}

uint16_t Lire16(const std::vector<uint8_t>& AOctets, uint64_t APosition) {
  if (APosition + 2 > AOctets.size()) Refuser(rsProgrammePETronque, IntToStr(int64_t(APosition)));
  return uint16_t(AOctets[APosition] | AOctets[APosition + 1] << 8);
}

uint32_t Lire32(const std::vector<uint8_t>& AOctets, uint64_t APosition) {
  if (APosition + 4 > AOctets.size()) Refuser(rsProgrammePETronque, IntToStr(int64_t(APosition)));
  return uint32_t(Lire16(AOctets, APosition)) | uint32_t(Lire16(AOctets, APosition + 2)) << 16;
}

void Ecrire16(std::vector<uint8_t>& AOctets, size_t APosition, uint16_t AValeur) {
  AOctets[APosition] = uint8_t(AValeur);
  AOctets[APosition + 1] = uint8_t(AValeur >> 8);
}

void Ecrire32(std::vector<uint8_t>& AOctets, size_t APosition, uint32_t AValeur) {
  Ecrire16(AOctets, APosition, uint16_t(AValeur));
  Ecrire16(AOctets, APosition + 2, uint16_t(AValeur >> 16));
}

uint64_t Aligner(uint64_t AValeur, uint64_t AAlignement) {
  return (AValeur + AAlignement - 1) / AAlignement * AAlignement;
}

bool EstPuissanceDeDeux(uint32_t AValeur) { return AValeur != 0 && (AValeur & (AValeur - 1)) == 0; }

uint32_t En32(uint64_t AValeur, ChaineVue AChamp) {
  if (AValeur > 0xFFFFFFFFu) Refuser(rsProgrammePEPlace, AChamp);
  return uint32_t(AValeur);
}

struct TSectionPE {
  size_t Entete;  // offset of its header in the file
  uint32_t TailleVirtuelle, AdresseVirtuelle, TailleBrute, PositionBrute;
};

// Where a section ends in memory: its virtual size, or its raw size when
// the linker left the virtual size at 0.
uint64_t FinVirtuelle(const TSectionPE& ASection) {
  const uint32_t taille = ASection.TailleVirtuelle != 0 ? ASection.TailleVirtuelle : ASection.TailleBrute;
  return uint64_t(ASection.AdresseVirtuelle) + taille;
}

struct TRepertoireRessourcesPE;

struct TEntreeRessourcesPE {
  bool Nommee = false;
  Chaine Nom;  // when named
  uint32_t Ident = 0;
  std::unique_ptr<TRepertoireRessourcesPE> Sous;  // a directory, or a leaf:
  std::vector<uint8_t> Donnees;
  uint32_t PageDeCode = 0;
  uint32_t Reserve = 0;
};

struct TRepertoireRessourcesPE {
  uint32_t Caracteristiques = 0, DateHeure = 0;
  uint16_t VersionMajeure = 0, VersionMineure = 0;
  // Named entries first, then the numbered ones, each sorted.
  std::vector<TEntreeRessourcesPE> Entrees;
};

Chaine MajusculesAscii(ChaineVue ANom) {
  Chaine resultat(ANom);
  for (char16_t& c : resultat)
    if (c >= u'a' && c <= u'z') c = char16_t(c - u'a' + u'A');
  return resultat;
}

// The program's headers and sections, read and checked.
class TImagePE {
 public:
  explicit TImagePE(const std::vector<uint8_t>& AOctets) : FOctets(AOctets) {
    if (FOctets.size() < 0x40 || FOctets[0] != 'M' || FOctets[1] != 'Z') Refuser(rsProgrammePESignature);
    const uint64_t pe = Lire32(FOctets, 0x3C);
    if (Lire32(FOctets, pe) != 0x00004550) Refuser(rsProgrammePESignature);
    FCoff = pe + 4;
    FNombreSections = Lire16(FOctets, FCoff + 2);
    const uint16_t tailleOptionnel = Lire16(FOctets, FCoff + 16);
    FOptionnel = FCoff + 20;
    const uint16_t magic = Lire16(FOctets, FOptionnel);
    if (magic != cMagicPE32 && magic != cMagicPE32Plus) Refuser(rsProgrammePEFormat, u"Magic");
    const uint64_t debutRepertoires = magic == cMagicPE32 ? 96 : 112;
    FNombreRepertoires = Lire32(FOctets, FOptionnel + debutRepertoires - 4);
    if (FNombreRepertoires > 16 || debutRepertoires + 8ull * FNombreRepertoires > tailleOptionnel)
      Refuser(rsProgrammePEFormat, u"NumberOfRvaAndSizes");
    FRepertoires = FOptionnel + debutRepertoires;
    FSectionsTable = FOptionnel + tailleOptionnel;
    if (FNombreSections > cSectionsMax) Refuser(rsProgrammePEFormat, u"NumberOfSections");
    if (FSectionsTable + cTailleEnteteSection * FNombreSections > FOctets.size())
      Refuser(rsProgrammePETronque, u"sections");
    FAlignementSections = Lire32(FOctets, FOptionnel + 32);
    FAlignementFichier = Lire32(FOctets, FOptionnel + 36);
    if (!EstPuissanceDeDeux(FAlignementFichier) || FAlignementFichier > 0x10000 ||
        !EstPuissanceDeDeux(FAlignementSections) || FAlignementSections < FAlignementFichier)
      Refuser(rsProgrammePEFormat, u"Alignment");
    FTailleEntetes = Lire32(FOctets, FOptionnel + 60);
    if (FTailleEntetes > FOctets.size() || FTailleEntetes < FSectionsTable + cTailleEnteteSection * FNombreSections)
      Refuser(rsProgrammePETronque, u"SizeOfHeaders");
    for (uint16_t i = 0; i < FNombreSections; ++i) {
      const size_t entete = size_t(FSectionsTable + cTailleEnteteSection * i);
      TSectionPE section{entete, Lire32(FOctets, entete + 8), Lire32(FOctets, entete + 12),
                         Lire32(FOctets, entete + 16), Lire32(FOctets, entete + 20)};
      if (section.TailleBrute != 0 && uint64_t(section.PositionBrute) + section.TailleBrute > FOctets.size())
        Refuser(rsProgrammePESection, NomSection(section));
      FSections.push_back(section);
    }
    // Raw data of two sections never overlap: moving one must not move a
    // piece of another.
    for (const TSectionPE& a : FSections)
      for (const TSectionPE& b : FSections)
        if (&a != &b && a.TailleBrute != 0 && b.TailleBrute != 0 && a.PositionBrute < b.PositionBrute + b.TailleBrute &&
            b.PositionBrute < a.PositionBrute + a.TailleBrute)
          Refuser(rsProgrammePESection, NomSection(a));
  }

  Chaine NomSection(const TSectionPE& ASection) const {
    Chaine nom;
    for (size_t i = 0; i < 8 && FOctets[ASection.Entete + i] != 0; ++i) nom += char16_t(FOctets[ASection.Entete + i]);
    return nom;
  }

  uint32_t Repertoire(uint32_t AIndice, uint32_t AChamp) const {
    return AIndice < FNombreRepertoires ? Lire32(FOctets, FRepertoires + 8ull * AIndice + AChamp) : 0;
  }

  // The file offset of ATaille bytes at ARva, inside one section's raw data.
  uint64_t PositionDeRva(uint64_t ARva, uint64_t ATaille, ChaineVue AQuoi) const {
    for (const TSectionPE& s : FSections)
      if (ARva >= s.AdresseVirtuelle && ARva + ATaille <= uint64_t(s.AdresseVirtuelle) + s.TailleBrute)
        return s.PositionBrute + (ARva - s.AdresseVirtuelle);
    Refuser(rsProgrammePERessources, AQuoi);
  }

  const std::vector<uint8_t>& FOctets;
  uint64_t FCoff = 0, FOptionnel = 0, FRepertoires = 0, FSectionsTable = 0;
  uint16_t FNombreSections = 0;
  uint32_t FNombreRepertoires = 0, FAlignementSections = 0, FAlignementFichier = 0, FTailleEntetes = 0;
  std::vector<TSectionPE> FSections;
};

// Reads the resource tree whose root lies at ABase (an RVA). Directories
// are visited once each, so a loop or a shared directory is refused, and
// the data copied never exceeds the program's size.
class TLecteurRessourcesPE {
 public:
  TLecteurRessourcesPE(const TImagePE& AImage, uint32_t ABase) : FImage(AImage), FBase(ABase) {}

  std::unique_ptr<TRepertoireRessourcesPE> Lire(uint32_t ADecalage, int AProfondeur) {
    if (AProfondeur > cProfondeurMax || !FVus.insert(ADecalage).second) Refuser(rsProgrammePEBoucle);
    const std::vector<uint8_t>& o = FImage.FOctets;
    const uint64_t position = FImage.PositionDeRva(uint64_t(FBase) + ADecalage, 16, u"IMAGE_RESOURCE_DIRECTORY");
    auto repertoire = std::make_unique<TRepertoireRessourcesPE>();
    repertoire->Caracteristiques = Lire32(o, position);
    repertoire->DateHeure = Lire32(o, position + 4);
    repertoire->VersionMajeure = Lire16(o, position + 8);
    repertoire->VersionMineure = Lire16(o, position + 10);
    const uint32_t nombre = uint32_t(Lire16(o, position + 12)) + Lire16(o, position + 14);
    const uint64_t entrees =
        FImage.PositionDeRva(uint64_t(FBase) + ADecalage + 16, 8ull * nombre, u"IMAGE_RESOURCE_DIRECTORY_ENTRY");
    for (uint32_t i = 0; i < nombre; ++i) {
      const uint32_t nom = Lire32(o, entrees + 8ull * i);
      const uint32_t cible = Lire32(o, entrees + 8ull * i + 4);
      TEntreeRessourcesPE entree;
      entree.Nommee = (nom & cBitSousRepertoire) != 0;
      if (entree.Nommee)
        entree.Nom = LireNom(nom & ~cBitSousRepertoire);
      else
        entree.Ident = nom;
      if ((cible & cBitSousRepertoire) != 0)
        entree.Sous = Lire(cible & ~cBitSousRepertoire, AProfondeur + 1);
      else
        LireFeuille(cible, entree);
      repertoire->Entrees.push_back(std::move(entree));
    }
    return repertoire;
  }

 private:
  Chaine LireNom(uint32_t ADecalage) {
    const std::vector<uint8_t>& o = FImage.FOctets;
    const uint64_t position = FImage.PositionDeRva(uint64_t(FBase) + ADecalage, 2, u"IMAGE_RESOURCE_DIR_STRING_U");
    const uint16_t longueur = Lire16(o, position);
    const uint64_t texte =
        FImage.PositionDeRva(uint64_t(FBase) + ADecalage + 2, 2ull * longueur, u"IMAGE_RESOURCE_DIR_STRING_U");
    Chaine nom;
    for (uint16_t i = 0; i < longueur; ++i) nom += char16_t(Lire16(o, texte + 2ull * i));
    return nom;
  }

  void LireFeuille(uint32_t ADecalage, TEntreeRessourcesPE& AEntree) {
    const std::vector<uint8_t>& o = FImage.FOctets;
    const uint64_t position = FImage.PositionDeRva(uint64_t(FBase) + ADecalage, 16, u"IMAGE_RESOURCE_DATA_ENTRY");
    const uint32_t rva = Lire32(o, position);
    const uint32_t taille = Lire32(o, position + 4);
    AEntree.PageDeCode = Lire32(o, position + 8);
    AEntree.Reserve = Lire32(o, position + 12);
    FTotal += taille;
    if (FTotal > o.size()) Refuser(rsProgrammePERessources, u"OffsetToData");
    const uint64_t donnees = FImage.PositionDeRva(rva, taille, u"OffsetToData");
    AEntree.Donnees.assign(o.begin() + ptrdiff_t(donnees), o.begin() + ptrdiff_t(donnees + taille));
  }

  const TImagePE& FImage;
  uint32_t FBase;
  std::set<uint32_t> FVus;
  uint64_t FTotal = 0;
};

bool AvantNom(ChaineVue A, ChaineVue B) { return MajusculesAscii(A) < MajusculesAscii(B); }

// The entry of that name or number, added at its sorted place when missing.
TEntreeRessourcesPE& Entree(TRepertoireRessourcesPE& ARepertoire, bool ANommee, ChaineVue ANom, uint32_t AIdent) {
  auto& entrees = ARepertoire.Entrees;
  auto position = entrees.begin();
  for (; position != entrees.end(); ++position) {
    if (ANommee) {
      if (!position->Nommee) break;
      if (MajusculesAscii(position->Nom) == MajusculesAscii(ANom)) return *position;
      if (AvantNom(ANom, position->Nom)) break;
    } else if (!position->Nommee) {
      if (position->Ident == AIdent) return *position;
      if (AIdent < position->Ident) break;
    }
  }
  TEntreeRessourcesPE nouvelle;
  nouvelle.Nommee = ANommee;
  nouvelle.Nom = MajusculesAscii(ANom);
  nouvelle.Ident = AIdent;
  return *entrees.insert(position, std::move(nouvelle));
}

TRepertoireRessourcesPE& SousRepertoire(TEntreeRessourcesPE& AEntree) {
  if (!AEntree.Sous) {
    if (!AEntree.Donnees.empty() || AEntree.PageDeCode != 0) Refuser(rsProgrammePERessources, u"RT_RCDATA");
    AEntree.Sous = std::make_unique<TRepertoireRessourcesPE>();
  }
  return *AEntree.Sous;
}

// Writes the tree as one section placed at ARva: the directory tables
// breadth first, then the data entries, the names and the data (each on 8
// bytes).
std::vector<uint8_t> EcrireRessources(const TRepertoireRessourcesPE& ARacine, uint32_t ARva) {
  std::vector<const TRepertoireRessourcesPE*> repertoires;
  std::vector<const TEntreeRessourcesPE*> feuilles, nommees;
  std::deque<const TRepertoireRessourcesPE*> file{&ARacine};
  while (!file.empty()) {
    const TRepertoireRessourcesPE* r = file.front();
    file.pop_front();
    repertoires.push_back(r);
    for (const TEntreeRessourcesPE& e : r->Entrees) {
      if (e.Nommee) nommees.push_back(&e);
      if (e.Sous)
        file.push_back(e.Sous.get());
      else
        feuilles.push_back(&e);
    }
  }
  uint64_t taille = 0;
  std::vector<uint64_t> positionsRepertoires;
  for (const TRepertoireRessourcesPE* r : repertoires) {
    positionsRepertoires.push_back(taille);
    taille += 16 + 8 * r->Entrees.size();
  }
  const uint64_t debutFeuilles = taille;
  taille += 16 * feuilles.size();
  std::vector<uint64_t> positionsNoms;
  for (const TEntreeRessourcesPE* e : nommees) {
    positionsNoms.push_back(taille);
    taille += 2 + 2 * e->Nom.size();
  }
  std::vector<uint64_t> positionsDonnees;
  for (const TEntreeRessourcesPE* e : feuilles) {
    taille = Aligner(taille, 8);
    positionsDonnees.push_back(taille);
    taille += e->Donnees.size();
  }
  taille = Aligner(taille, 8);
  if (taille + ARva > 0x7FFFFFFF) Refuser(rsProgrammePEPlace, u"SizeOfImage");

  std::vector<uint8_t> octets(taille, 0);
  size_t suivant = 1, feuille = 0, nom = 0;
  for (size_t i = 0; i < repertoires.size(); ++i) {
    const TRepertoireRessourcesPE& r = *repertoires[i];
    const size_t p = size_t(positionsRepertoires[i]);
    Ecrire32(octets, p, r.Caracteristiques);
    Ecrire32(octets, p + 4, r.DateHeure);
    Ecrire16(octets, p + 8, r.VersionMajeure);
    Ecrire16(octets, p + 10, r.VersionMineure);
    const auto nombreNommees = std::count_if(r.Entrees.begin(), r.Entrees.end(), [](auto& e) { return e.Nommee; });
    Ecrire16(octets, p + 12, uint16_t(nombreNommees));
    Ecrire16(octets, p + 14, uint16_t(r.Entrees.size() - size_t(nombreNommees)));
    for (size_t j = 0; j < r.Entrees.size(); ++j) {
      const TEntreeRessourcesPE& e = r.Entrees[j];
      const size_t q = p + 16 + 8 * j;
      Ecrire32(octets, q, e.Nommee ? uint32_t(positionsNoms[nom++]) | cBitSousRepertoire : e.Ident);
      if (e.Sous)
        Ecrire32(octets, q + 4, uint32_t(positionsRepertoires[suivant++]) | cBitSousRepertoire);
      else
        Ecrire32(octets, q + 4, uint32_t(debutFeuilles + 16 * feuille++));
    }
  }
  for (size_t i = 0; i < feuilles.size(); ++i) {
    const TEntreeRessourcesPE& e = *feuilles[i];
    const size_t p = size_t(debutFeuilles + 16 * i);
    Ecrire32(octets, p, uint32_t(ARva + positionsDonnees[i]));
    Ecrire32(octets, p + 4, uint32_t(e.Donnees.size()));
    Ecrire32(octets, p + 8, e.PageDeCode);
    Ecrire32(octets, p + 12, e.Reserve);
    std::copy(e.Donnees.begin(), e.Donnees.end(), octets.begin() + ptrdiff_t(positionsDonnees[i]));
  }
  for (size_t i = 0; i < nommees.size(); ++i) {
    const size_t p = size_t(positionsNoms[i]);
    Ecrire16(octets, p, uint16_t(nommees[i]->Nom.size()));
    for (size_t j = 0; j < nommees[i]->Nom.size(); ++j) Ecrire16(octets, p + 2 + 2 * j, nommees[i]->Nom[j]);
  }
  return octets;
}

// The optional header's checksum: 16-bit words added with their carries,
// the checksum field counted as 0, plus the file's length.
uint32_t SommeControle(const std::vector<uint8_t>& AOctets, size_t AChamp) {
  uint64_t somme = 0;
  for (size_t i = 0; i < AOctets.size(); i += 2) {
    if (i == AChamp || i == AChamp + 2) continue;
    somme += AOctets[i] | (i + 1 < AOctets.size() ? AOctets[i + 1] << 8 : 0);
    somme = (somme & 0xFFFF) + (somme >> 16);
  }
  somme = (somme & 0xFFFF) + (somme >> 16);
  return uint32_t(somme + AOctets.size());
}

}  // namespace

std::vector<uint8_t> RemplacerRessourceRCDataPE(const std::vector<uint8_t>& AProgramme, ChaineVue ANom,
                                                const std::vector<uint8_t>& ADonnees) {
  const TImagePE image(AProgramme);
  if (image.FNombreRepertoires <= cIndiceRepertoireRessources) Refuser(rsProgrammePEFormat, u"NumberOfRvaAndSizes");
  const uint32_t rvaRessources = image.Repertoire(cIndiceRepertoireRessources, 0);
  const bool avecRessources = rvaRessources != 0 && image.Repertoire(cIndiceRepertoireRessources, 4) != 0;

  // The section that holds the tree, which the new tree replaces whole.
  const TSectionPE* section = nullptr;
  std::unique_ptr<TRepertoireRessourcesPE> racine;
  if (avecRessources) {
    for (const TSectionPE& s : image.FSections)
      if (s.AdresseVirtuelle == rvaRessources) section = &s;
    if (section == nullptr) Refuser(rsProgrammePERessources, u"VirtualAddress");
    racine = TLecteurRessourcesPE(image, rvaRessources).Lire(0, 1);
  } else {
    racine = std::make_unique<TRepertoireRessourcesPE>();
  }
  TRepertoireRessourcesPE& langues =
      SousRepertoire(Entree(SousRepertoire(Entree(*racine, false, {}, cTypeRCData)), true, ANom, 0));
  TEntreeRessourcesPE& feuille = Entree(langues, false, {}, 0);
  if (feuille.Sous) Refuser(rsProgrammePERessources, ANom);
  feuille.Donnees = ADonnees;

  uint64_t finVirtuelle = 0, finBrute = 0;
  for (const TSectionPE& s : image.FSections) {
    finVirtuelle = std::max(finVirtuelle, FinVirtuelle(s));
    if (s.TailleBrute != 0) finBrute = std::max(finBrute, uint64_t(s.PositionBrute) + s.TailleBrute);
  }
  const uint32_t rva = section != nullptr ? section->AdresseVirtuelle
                                          : En32(Aligner(finVirtuelle, image.FAlignementSections), u"VirtualAddress");
  const std::vector<uint8_t> contenu = EcrireRessources(*racine, rva);
  const uint64_t tailleBrute = Aligner(contenu.size(), image.FAlignementFichier);

  // The bytes [position, fin) of the file give way to the new section,
  // which starts at debut (position aligned); the section's header lies at
  // entete.
  uint64_t position = 0, fin = 0;
  size_t entete = 0;
  std::vector<uint8_t> resultat = AProgramme;
  if (section != nullptr) {
    // The sections placed after it in memory keep their addresses (code
    // refers to them): the tree may only grow up to the next one.
    for (const TSectionPE& s : image.FSections)
      if (s.AdresseVirtuelle > section->AdresseVirtuelle && rva + contenu.size() > s.AdresseVirtuelle)
        Refuser(rsProgrammePEPlace, image.NomSection(s));
    position = section->PositionBrute;
    fin = position + section->TailleBrute;
    // Up to the next section's data, so that what follows stays aligned.
    uint64_t suivante = UINT64_MAX;
    for (const TSectionPE& s : image.FSections)
      if (s.TailleBrute != 0 && s.PositionBrute >= fin) suivante = std::min<uint64_t>(suivante, s.PositionBrute);
    if (suivante != UINT64_MAX) fin = std::min(suivante, Aligner(fin, image.FAlignementFichier));
    entete = section->Entete;
  } else {
    // A new section header after the last one, in the room the headers
    // keep before the first section's data; its data after the last
    // section's, before whatever the file carries beyond them.
    entete = size_t(image.FSectionsTable + cTailleEnteteSection * image.FNombreSections);
    uint64_t premieresDonnees = image.FTailleEntetes;
    for (const TSectionPE& s : image.FSections)
      if (s.TailleBrute != 0) premieresDonnees = std::min<uint64_t>(premieresDonnees, s.PositionBrute);
    if (entete + cTailleEnteteSection > premieresDonnees || image.FNombreSections >= cSectionsMax)
      Refuser(rsProgrammePEPlace, u"IMAGE_SECTION_HEADER");
    position = fin = std::max<uint64_t>(finBrute, image.FTailleEntetes);
    std::fill(resultat.begin() + ptrdiff_t(entete), resultat.begin() + ptrdiff_t(entete + cTailleEnteteSection), 0);
    std::memcpy(resultat.data() + entete, ".rsrc", 5);
    Ecrire32(resultat, entete + 36, cCaracteristiquesRessources);
    Ecrire16(resultat, size_t(image.FCoff + 2), uint16_t(image.FNombreSections + 1));
  }
  const uint64_t debut = Aligner(position, image.FAlignementFichier);
  std::vector<uint8_t> region(size_t(debut - position), 0);
  region.insert(region.end(), contenu.begin(), contenu.end());
  region.resize(size_t(debut - position + tailleBrute), 0);
  resultat.erase(resultat.begin() + ptrdiff_t(position), resultat.begin() + ptrdiff_t(fin));
  resultat.insert(resultat.begin() + ptrdiff_t(position), region.begin(), region.end());
  const int64_t decalage = int64_t(region.size()) - int64_t(fin - position);

  // What lay after the replaced bytes moved by the difference.
  const auto deplacer = [&](size_t AChamp) {
    const uint32_t valeur = Lire32(resultat, AChamp);
    if (valeur != 0 && valeur >= fin)
      Ecrire32(resultat, AChamp, En32(uint64_t(int64_t(valeur) + decalage), u"PointerToRawData"));
  };
  for (const TSectionPE& s : image.FSections)
    if (&s != section && s.TailleBrute != 0) deplacer(s.Entete + 20);
  deplacer(size_t(image.FCoff + 8));  // the COFF symbol table
  if (image.FNombreRepertoires > cIndiceRepertoireSecurite)
    deplacer(size_t(image.FRepertoires + 8 * cIndiceRepertoireSecurite));  // a file offset, not an RVA

  Ecrire32(resultat, entete + 8, uint32_t(contenu.size()));
  Ecrire32(resultat, entete + 12, rva);
  Ecrire32(resultat, entete + 16, uint32_t(tailleBrute));
  Ecrire32(resultat, entete + 20, uint32_t(debut));
  Ecrire32(resultat, size_t(image.FRepertoires + 8 * cIndiceRepertoireRessources), rva);
  Ecrire32(resultat, size_t(image.FRepertoires + 8 * cIndiceRepertoireRessources + 4), uint32_t(contenu.size()));

  const uint32_t ancienneTaille = section != nullptr ? section->TailleBrute : 0;
  const size_t donneesInitialisees = size_t(image.FOptionnel + 8);
  Ecrire32(resultat, donneesInitialisees,
           uint32_t(int64_t(Lire32(resultat, donneesInitialisees)) + int64_t(tailleBrute) - ancienneTaille));
  // The end of the last section in memory, the resources at their new size.
  uint64_t finImage = uint64_t(rva) + contenu.size();
  for (const TSectionPE& s : image.FSections)
    if (&s != section) finImage = std::max(finImage, FinVirtuelle(s));
  Ecrire32(resultat, size_t(image.FOptionnel + 56), En32(Aligner(finImage, image.FAlignementSections), u"SizeOfImage"));
  const size_t champSomme = size_t(image.FOptionnel + 64);
  Ecrire32(resultat, champSomme, SommeControle(resultat, champSomme));
  return resultat;
}

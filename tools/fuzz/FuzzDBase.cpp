// The dBase reader (services/structure/format-dbase.md): the header and
// field descriptors read when the table opens, then the record walk with
// every field read in both code pages, looked up by name and as a string,
// written back into the record buffer, and the description table. A refusal
// is EDBError; a field lying outside the record, or more records visited
// than the header announces, is a finding. The input is the file.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Flux.h"
#include "services/structure/DBase.h"
#include "tools/fuzz/Fuzz.h"

namespace FuzzDBase {

using Octets = std::vector<uint8_t>;

Octets Entete(uint32_t ANombre, uint16_t ALongueurEntete, uint16_t ALongueurEnregistrement) {
  Octets o = {0x03, 124, 1, 31,
              static_cast<uint8_t>(ANombre), static_cast<uint8_t>(ANombre >> 8),
              static_cast<uint8_t>(ANombre >> 16), static_cast<uint8_t>(ANombre >> 24),
              static_cast<uint8_t>(ALongueurEntete), static_cast<uint8_t>(ALongueurEntete >> 8),
              static_cast<uint8_t>(ALongueurEnregistrement), static_cast<uint8_t>(ALongueurEnregistrement >> 8)};
  o.resize(cTailleEnteteDBase, 0);
  return o;
}

void Ajouter(Octets& AOctets, const Octets& AAjout) { AOctets.insert(AOctets.end(), AAjout.begin(), AAjout.end()); }

void Ajouter(Octets& AOctets, const std::string& ATexte) { AOctets.insert(AOctets.end(), ATexte.begin(), ATexte.end()); }

struct TChampGraine {
  const char* Nom;
  char Lettre;
  uint8_t Longueur;
  uint8_t Decimales;
};

// A table of these fields and records (each the deletion flag then the
// fields' bytes), its record count ANombre.
Octets Table(const std::vector<TChampGraine>& AChamps, uint32_t ANombre, const std::vector<std::string>& AEnregistrements) {
  uint16_t longueur = 1;
  for (const TChampGraine& c : AChamps) longueur = static_cast<uint16_t>(longueur + c.Longueur);
  Octets o = Entete(ANombre, static_cast<uint16_t>(cTailleEnteteDBase + cTailleDescripteurChampDBase * AChamps.size() + 2),
                    longueur);
  for (const TChampGraine& c : AChamps) {
    Octets d(cTailleDescripteurChampDBase, 0);
    for (size_t i = 0; c.Nom[i] != 0 && i < 11; ++i) d[i] = static_cast<uint8_t>(c.Nom[i]);
    d[11] = static_cast<uint8_t>(c.Lettre);
    d[16] = c.Longueur;
    d[17] = c.Decimales;
    Ajouter(o, d);
  }
  Ajouter(o, Octets{0x0D, 0x00});
  for (const std::string& e : AEnregistrements) Ajouter(o, e);
  return o;
}

void InitialiserCible() {}

void EcrireGraines() {
  // The subjects' dictionary: MAT and COURT, one record deleted, an accent
  // of code page 850 (0x82).
  Fuzz::EcrireGraine("matieres", Table({{"MAT", 'C', 12, 0}, {"COURT", 'C', 8, 0}}, 3,
                                       {" MATHS       MATHS   ", "*ANGLAIS     LV1     ",
                                        " SCIENCES PH\x82PHYS-CHI"}));
  // One field of each kind, and a letter the reader does not know.
  Fuzz::EcrireGraine("genres", Table({{"NAISSANCE", 'D', 8, 0}, {"ACTIF", 'L', 1, 0}, {"NOTE", 'M', 10, 0},
                                      {"LIBELLE", 'C', 8, 0}, {"MONTANT", 'N', 7, 2}, {"TAUX", 'F', 5, 1}},
                                     2,
                                     {std::string(" ") + "20240131" + "T" + "memo      " + "  mot   " + "  12.50" + "  1.5",
                                      std::string(" ") + "19991231" + "F" + "          " + "\x8A\x82t\x82    " +
                                          "  -3.00" + "  0.0"}));
  // A count beyond the records the file holds.
  Fuzz::EcrireGraine("tronque", Table({{"MAT", 'C', 6, 0}}, 5, {" un    ", " deux  ", " tr"}));
}

// Everything a caller can do with the current record.
void LireEnregistrement(TFichierDBase_& AFichier) {
  const int32_t longueur = AFichier.LongueurEnregistrement();
  for (int32_t i = 0; i < AFichier.NombreChamps(); ++i) {
    TInfoChampDBase* champ = AFichier.Champ(i);
    if (champ->Offset() < 1 || champ->Offset() + champ->Longueur() > longueur)
      Fuzz::Signaler("champ hors de l'enregistrement : " + VersUtf8(champ->Nom()));
    champ->LireTexte(true);
    champ->LireTexte(false);
    if (AFichier.ChampDeNom(champ->Nom(), false) == nullptr)
      Fuzz::Signaler("champ introuvable par son nom : " + VersUtf8(champ->Nom()));
    Fuzz::Tolerer({EDBError::StaticClass()}, [&] {
      Chaine texte;
      AFichier.LireChaine(champ->Nom(), texte, true);
    });
  }
  for (int32_t i = 0; i < AFichier.NombreChamps(); ++i) {
    TInfoChampDBase* champ = AFichier.Champ(i);
    const Chaine texte = champ->LireTexte(true);
    champ->EcrireTexte(texte + u"é😀", true);
    if (auto* nombre = dynamic_cast<TChampDBaseNum*>(champ)) nombre->EcrireNombre(-12345.678);
    if (auto* date = dynamic_cast<TChampDBaseDate*>(champ)) date->EcrireDateHeure(45322.5);
  }
}

int TesterEntree(const uint8_t* AOctets, size_t ATaille) {
  Fuzz::Tolerer({EDBError::StaticClass()}, [&] {
    TBytesStream flux(Octets(AOctets, AOctets + ATaille));
    TFichierDBase_ fichier(flux);
    fichier.Description();
    uint32_t visites = 0;
    fichier.ParcourirEnregistrements([&](TFichierDBase_& AFichier) {
      if (++visites > AFichier.NombreEnregistrements()) Fuzz::Signaler("plus d'enregistrements que le compte");
      LireEnregistrement(AFichier);
      return false;
    });
  });
  return 0;
}

const Fuzz::TInscriptionCible kInscription{"dbase", InitialiserCible, EcrireGraines, TesterEntree};

}  // namespace FuzzDBase

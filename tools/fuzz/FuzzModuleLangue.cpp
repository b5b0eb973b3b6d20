// The language modules (shell/format-module-langue.md): the texts of a
// module ("CHAINES"), the numbered catalogue ("DRC", decoded by its byte-order
// mark or as Windows-1252) and the update pack the program downloads and
// unpacks. The first input byte chooses the reader; the rest is the file.
#include <cstdint>
#include <filesystem>

#include "foundation/FluxTexte.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/Texte.h"
#include "shell/DictionnaireTraductions.h"
#include "shell/ModulesProgramme.h"
#include "shell/PaquetModuleLangue.h"
#include "shell/TableTraductions.h"
#include "tools/fuzz/Fuzz.h"

namespace FuzzModuleLangue {

enum LecteurML : uint8_t { mlChaines, mlDRC, mlPaquet, mlNombre };

// A module folder holding one resource.
Chaine Module(const std::string& AType, const std::string& ANom, const uint8_t* AOctets, size_t ATaille) {
  const std::filesystem::path dossier = std::filesystem::path(VersUtf8(Fuzz::DossierFichiers())) / "module";
  std::filesystem::create_directories(dossier / AType);
  Fuzz::EcrireFichier(DepuisUtf8("module/" + AType + "/" + ANom), AOctets, ATaille);
  return DepuisUtf8(dossier.string());
}

void LireChaines(const uint8_t* AOctets, size_t ATaille) {
  const HMODULE module = ModulesProgramme::ChargerModuleCommeDonnees(Module("RCDATA", "CHAINES", AOctets, ATaille));
  TTableTraductions table;
  try {
    TDictionnaireTraductions::ChargerChaines(module, table);
  } catch (...) {
    ModulesProgramme::LibererModule(module);
    throw;
  }
  ModulesProgramme::LibererModule(module);
}

void LireDRC(const uint8_t* AOctets, size_t ATaille) {
  const Chaine chemin = Fuzz::EcrireFichier(u"Programme.drc", AOctets, ATaille);
  Chaine texte;
  {
    TFichierTexte fichier(chemin, TFileStream::fmOpenRead);
    fichier.LireContenu(texte, TEncoding::Default());
  }
  TTableTraductions table;
  TDictionnaireTraductions::AnalyserDRC(table, texte, 1);
}

void Depaqueter(const uint8_t* AOctets, size_t ATaille) {
  PaquetModuleLangue::Depaqueter(std::vector<uint8_t>(AOctets, AOctets + ATaille),
                                 Fuzz::DossierFichiers() + u"depaquete");
}

void Graine(const std::string& ANom, uint8_t ALecteur, const std::string& AContenu) {
  std::vector<uint8_t> graine{ALecteur};
  graine.insert(graine.end(), AContenu.begin(), AContenu.end());
  Fuzz::EcrireGraine(ANom, graine);
}

// The texts and the catalogue have no writer in the program (modules are
// made with the main software): their seeds follow the format note.
const char kChaines[] =
    "\xEF\xBB\xBF<chaines>\r\n"
    "<chaine cle=\"ChangementDeLangue_RS_LocaleModuleDeRessources\">1036</chaine>\r\n"
    "<chaine cle=\"shell.ConfigLngIncorrect\">Fichier Config.lng incorrect</chaine>\r\n"
    "<chaine cle=\"shell.TraductionWeb.liste.creer\">Cr&#233;er &amp; &quot;lire&quot;\r\nsuite</chaine>\r\n"
    "</chaines>\r\n";
const char kDRC[] =
    "/* en-tete */\r\n#define shell_RS_Exemple 61872\r\n#define shell_RS_Autre 61873\r\n"
    "STRINGTABLE\r\nBEGIN\r\n\tshell_RS_Exemple,\t\"Premiere ligne\\r\\nseconde\"\r\n"
    "\tshell_RS_Autre,\t\"Un \\\"mot\\\" et un \\\\\"\r\nEND\r\n";

}  // namespace FuzzModuleLangue

namespace FuzzModuleLangue {

void InitialiserCible() {}

void EcrireGraines() {
  Graine("chaines", mlChaines, kChaines);
  Graine("drc", mlDRC, kDRC);
  // The catalogue in UTF-16 with its byte-order mark.
  std::string utf16("\xFF\xFE");
  for (char16_t c : DepuisUtf8(kDRC)) {
    utf16.push_back(static_cast<char>(c & 0xFF));
    utf16.push_back(static_cast<char>(c >> 8));
  }
  Graine("drc-utf16", mlDRC, utf16);
  // The pack of a module folder, made by the program's packer.
  const Chaine dossier = Module("RCDATA", "CHAINES", reinterpret_cast<const uint8_t*>(kChaines), sizeof kChaines - 1);
  Fuzz::EcrireFichier(u"module/RCDATA/DRC", reinterpret_cast<const uint8_t*>(kDRC), sizeof kDRC - 1);
  std::filesystem::create_directories(VersUtf8(dossier) + "/STRING");
  Fuzz::EcrireFichier(u"module/STRING/61872", reinterpret_cast<const uint8_t*>("texte"), 5);
  const std::vector<uint8_t> paquet = PaquetModuleLangue::Empaqueter(dossier);
  Graine("paquet", mlPaquet, std::string(paquet.begin(), paquet.end()));
  Fuzz::ViderDossierFichiers();
}

int TesterEntree(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille < 1) return 0;
  const uint8_t* contenu = AOctets + 1;
  const size_t taille = ATaille - 1;
  switch (AOctets[0] % mlNombre) {
    case mlChaines:
      // "Ressource CHAINES incorrecte ..." (EModuleLangueIncorrect); a bad
      // entity EConvertError.
      Fuzz::Tolerer({EModuleLangueIncorrect::StaticClass(), EConvertError::StaticClass()},
                    [&] { LireChaines(contenu, taille); });
      break;
    case mlDRC:
      // A bad number EConvertError; a key numbered twice the plain
      // "Chaîne de ressource dupliquée".
      Fuzz::Tolerer({EConvertError::StaticClass(), Exception::StaticClass()},
                    [&] { LireDRC(contenu, taille); });
      break;
    default:
      Fuzz::Tolerer({EModuleLangueIncorrect::StaticClass()}, [&] { Depaqueter(contenu, taille); });
      break;
  }
  Fuzz::ViderDossierFichiers();
  return 0;
}

const Fuzz::TInscriptionCible kInscription{"module_langue", InitialiserCible, EcrireGraines, TesterEntree};

}  // namespace FuzzModuleLangue

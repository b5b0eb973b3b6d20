#include "shell/RecuperateurConfiguration.h"

#include <memory>

#include "foundation/I_InformationApplication.h"
#include "foundation/Repertoire.h"
#include "platform/Chaines.h"
#include "platform/CheminsSysteme.h"
#include "platform/Conversions.h"
#include "platform/ErreurSysteme.h"
#include "platform/ListeChaines.h"
#include "platform/OperationsFichiers.h"
#include "platform/SauvegardeFichiers.h"
#include "shell/RessourcesShell.h"

MK_DEFINIR_CLASSE(TRecuperateurConfiguration, TObjetInterfacable, nullptr)

namespace {

struct TVersionCourte {
  int32_t Majeur = 0;
  int32_t Mineur = 0;
  bool operator<(const TVersionCourte& A) const { return Majeur != A.Majeur ? Majeur < A.Majeur : Mineur < A.Mineur; }
};

bool VersionProgramme(TVersionCourte& AVersion) {
  IPtr<IInformationApplication> info = I_InformationApplication::InformationApplication();
  if (info == nullptr) return false;
  TypeVersion version;
  info->GetVersion(version);
  AVersion.Majeur = version.Numeros.Length() > 0 ? version.Numeros[0] : 0;
  AVersion.Mineur = version.Numeros.Length() > 1 ? version.Numeros[1] : 0;
  return true;
}

// "21- 0" -> 21.0; false when either part is not an integer.
bool VersionDuNom(const Chaine& ANom, TVersionCourte& AVersion) {
  const size_t tiret = ANom.find(u'-');
  if (tiret == Chaine::npos) return false;
  int32_t majeur = 0;
  int32_t mineur = 0;
  if (!TryStrToInt(TrimLeft(ANom.substr(0, tiret)), majeur) || !TryStrToInt(TrimLeft(ANom.substr(tiret + 1)), mineur))
    return false;
  AVersion.Majeur = majeur & 0xFF;
  AVersion.Mineur = mineur & 0xFF;
  return true;
}

Chaine SansExtension(const Chaine& ANom) {
  const size_t point = ANom.rfind(u'.');
  return point == Chaine::npos ? ANom : ANom.substr(0, point);
}

}  // namespace

bool TRecuperateurConfiguration::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TRecuperateurConfiguration, IRecuperateurConfiguration>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TRecuperateurConfiguration::RepertoireConfiguration(Chaine& ARepertoire) {
  ARepertoire = TDirectory::SpecialFolder(CSIDL_COMMON_APPDATA);
  if (ARepertoire.empty()) ARepertoire = TDirectory::RacineDonnees();
  ARepertoire += u"MorvaneKelsa/";
  IPtr<IInformationApplication> info = I_InformationApplication::InformationApplication();
  if (info == nullptr) return;
  ARepertoire += info->GetNomProduit() + u"/" + info->GetCode() + u"/";
}

void TRecuperateurConfiguration::FichierConfiguration(Chaine& ANomFichier) {
  ANomFichier.clear();
  TVersionCourte version;
  if (!VersionProgramme(version)) return;
  Chaine repertoire;
  RepertoireConfiguration(repertoire);
  Chaine mineur = IntToStr(version.Mineur);
  if (mineur.size() < 2) mineur.insert(0, 2 - mineur.size(), u' ');
  ANomFichier = repertoire + IntToStr(version.Majeur) + u"-" + mineur + u".mxcfg";
}

bool TRecuperateurConfiguration::ChercherFichierConfiguration(Chaine& ANomFichier) {
  TVersionCourte limite;
  VersionProgramme(limite);
  TVersionCourte meilleure;
  Chaine repertoire;
  RepertoireConfiguration(repertoire);
  bool trouve = false;
  std::unique_ptr<TStringList> fichiers = TDirectory::GetFiles(repertoire, u"*.mxcfg", true);
  for (int32_t i = 0; i < fichiers->Count(); ++i) {
    const Chaine nom = fichiers->Strings(i);
    TVersionCourte version;
    if (!VersionDuNom(SansExtension(nom), version)) continue;
    if (meilleure < version && version < limite) {
      ANomFichier = repertoire + nom;
      meilleure = version;
      trouve = true;
    }
  }
  return trouve;
}

void TRecuperateurConfiguration::Enregistrer(const IXMLDocument& ADocument) {
  Chaine nomFichier;
  FichierConfiguration(nomFichier);
  if (nomFichier.empty()) return;
  Chaine repertoire;
  RepertoireConfiguration(repertoire);
  if (!CreerRepertoires(repertoire) || !EcrireFichierSur(nomFichier, ADocument.EnUtf8(), true))
    throw EOSError(SysErrorMessage(GetLastError()) + u" : " + nomFichier);
}

void TRecuperateurConfiguration::Charger(IXMLDocument& ADocument) {
  ADocument = IXMLDocument();
  Chaine nomFichier;
  if (!ChercherFichierConfiguration(nomFichier)) return;
  // An unreadable copy is only a lost convenience: the program goes on with
  // its defaults.
  try {
    IXMLDocument document = TDocumentXml::Creer();
    document.ChargerFichier(nomFichier, true);
    if (document.ElementDocument().NomNoeud() != u"ROOT") return;
    ADocument = document;
  } catch (const Exception&) {
  }
}

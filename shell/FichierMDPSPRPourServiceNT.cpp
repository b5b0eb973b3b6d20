#include "shell/FichierMDPSPRPourServiceNT.h"

#include <memory>
#include <string_view>

#include "foundation/Fichier.h"
#include "foundation/I_InformationApplication.h"
#include "foundation/Repertoire.h"
#include "platform/Conversions.h"
#include "platform/ErreurSysteme.h"
#include "platform/Flux.h"
#include "platform/OperationsFichiers.h"
#include "platform/SauvegardeFichiers.h"

MK_DEFINIR_CLASSE(TFichierMDPSPRPourServiceNT, TObjetInterfacable, nullptr)

TFichierMDPSPRPourServiceNT::TFichierMDPSPRPourServiceNT() : TObjetInterfacable(true) {
  Chaine repertoire = TDirectory::SpecialFolder(CSIDL_COMMON_APPDATA);
  if (repertoire.empty()) repertoire = TDirectory::RacineDonnees();
  repertoire += u"MorvaneKelsa/";
  Chaine version = u"0-0";
  if (IPtr<IInformationApplication> info = I_InformationApplication::InformationApplication()) {
    repertoire += info->GetNomProduit() + u"/";
    TypeVersion v;
    info->GetVersion(v);
    version = IntToStr(v.Numeros.Length() > 0 ? v.Numeros[0] : 0) + u"-" +
              IntToStr(v.Numeros.Length() > 1 ? v.Numeros[1] : 0);
  }
  FNomFichier = repertoire + u"D7FCF6F1-E8D3-4026-903B-1B8E96BE24FC-" + version;
}

bool TFichierMDPSPRPourServiceNT::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TFichierMDPSPRPourServiceNT, IFichierMDPSPRPourServiceNT>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

bool TFichierMDPSPRPourServiceNT::Lire(TypeMotDePasseCrypte& AMotDePasse) {
  AMotDePasse.SetMotDePasse(u"");
  bool lu = false;
  // A missing or short file only means there is no password to carry: the
  // answer says so, nothing is raised.
  try {
    TFileStream fichier(FNomFichier, TFileStream::fmOpenRead);
    TypeMotDePasseCrypte motDePasse;
    if (fichier.Read(motDePasse.FValeurCryptee, sizeof motDePasse.FValeurCryptee) ==
        static_cast<int32_t>(sizeof motDePasse.FValeurCryptee)) {
      AMotDePasse = motDePasse;
      lu = true;
    }
  } catch (const Exception&) {
  }
  TFile::Delete(FNomFichier);
  return lu;
}

void TFichierMDPSPRPourServiceNT::Ecrire(const TypeMotDePasseCrypte& AMotDePasse) {
  const size_t separateur = FNomFichier.rfind(u'/');
  const Chaine repertoire = FNomFichier.substr(0, separateur + 1);
  if (!CreerRepertoires(repertoire)) throw EOSError(SysErrorMessage(GetLastError()) + u" : " + repertoire);
  TFile::Delete(FNomFichier);
  const std::string_view octets(reinterpret_cast<const char*>(AMotDePasse.FValeurCryptee),
                                sizeof AMotDePasse.FValeurCryptee);
  if (!EcrireFichierSur(FNomFichier, octets, true))
    throw EOSError(SysErrorMessage(GetLastError()) + u" : " + FNomFichier);
}

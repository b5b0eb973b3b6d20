#include "shell/OptionsWrapper.h"

#include <cstring>

#include "foundation/DisqueVolumeInformations.h"
#include "foundation/Fichier.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/DocumentXml.h"
#include "platform/ErreurSysteme.h"
#include "platform/Format.h"
#include "platform/SauvegardeFichiers.h"
#include "shell/EncodageSetOf.h"
#include "shell/IncidentsConfiguration.h"
#include "shell/OptionsLibrairies.h"
#include "shell/RessourcesShell.h"
#include "shell/SauvegardeurXML.h"

MK_DEFINIR_CLASSE(TAutreInfo, TObject, nullptr)
MK_DEFINIR_CLASSE(TOptionsWrapper, TObject, nullptr)
MK_DEFINIR_CLASSE(TOptionsWrapperRTTI, TOptionsWrapper, nullptr)

namespace {

TOptionsWrapper::TConfirmerLecture GConfirmerLecture = nullptr;

const char16_t* const kNomsKinds[] = {u"Integer", u"Cardinal",   u"Int64", u"Extended", u"STRING",
                                      u"Boolean", u"Proprietes", u"Set",   u"Blob",     u"TDateTime"};

void RemplirNoms(TypeListeString& AListe, const TTypeInfo* AType) {
  if (AType == nullptr || AType->NomsValeurs == nullptr) return;
  for (int64_t i = 0; i <= AType->Max - AType->Min; ++i) AListe.Ajouter(AType->NomsValeurs[i]);
}

}  // namespace

void TOptionsWrapper::SetConfirmerLecture(TConfirmerLecture AConfirmer) { GConfirmerLecture = AConfirmer; }

TOptionsWrapper::~TOptionsWrapper() = default;

TAutreInfo& TOptionsWrapper::Info(const Chaine& APath, const Chaine& ADescription) {
  auto info = std::make_unique<TAutreInfo>();
  info->Description = ADescription;
  TAutreInfo& resultat = *info;
  FAutresInfos[APath] = std::move(info);
  return resultat;
}

const TAutreInfo* TOptionsWrapper::ChercherInfo(const Chaine& APath) const {
  const auto it = FAutresInfos.find(APath);
  return it == FAutresInfos.end() ? nullptr : it->second.get();
}

#define MK_BIND_SIMPLE(TYPE)                                                                                          \
  void TOptionsWrapper::Bind(const Chaine& APath, TYPE& AVariable, TypeModeLiaison AMode, const Chaine& ADescription, \
                             const TYPE& ADefaut) {                                                                   \
    if (AMode == mlValidWrapper) {                                                                                    \
      FValeurOptions.Lier(APath, AVariable, sLire);                                                                   \
      return;                                                                                                         \
    }                                                                                                                 \
    FValeurOptions.Lier(APath, AVariable, sEcrire);                                                                   \
    TYPE defaut = ADefaut;                                                                                            \
    FValeursParDefaut.Lier(APath, defaut, sEcrire);                                                                   \
    Info(APath, ADescription);                                                                                        \
  }

MK_BIND_SIMPLE(int32_t)
MK_BIND_SIMPLE(uint32_t)
MK_BIND_SIMPLE(int64_t)
MK_BIND_SIMPLE(Extended)
MK_BIND_SIMPLE(Chaine)
MK_BIND_SIMPLE(Boolean)

#undef MK_BIND_SIMPLE

void TOptionsWrapper::BindDateTime(const Chaine& APath, TDateTime& AVariable, TypeModeLiaison AMode,
                                   const Chaine& ADescription, const TDateTime& ADefaut) {
  if (AMode == mlValidWrapper) {
    FValeurOptions.LierDateTime(APath, AVariable, sLire);
    return;
  }
  FValeurOptions.LierDateTime(APath, AVariable, sEcrire);
  TDateTime defaut = ADefaut;
  FValeursParDefaut.LierDateTime(APath, defaut, sEcrire);
  Info(APath, ADescription);
}

void TOptionsWrapper::Bind(const Chaine& APath, TProprietes& AVariable, TypeModeLiaison AMode,
                           const Chaine& ADescription, const TProprietes& ADefaut) {
  if (AMode == mlValidWrapper) {
    if (!FValeurOptions.ProprieteExiste(APath)) return;
    const TProprietes* source = FValeurOptions.Get(APath, static_cast<TProprietes*>(nullptr));
    AVariable.Vider();
    for (int32_t i = 0; i < source->NbProprietes(); ++i) {
      Chaine nom;
      TypeValeurProp valeur;
      source->GetPropNumero(i, nom, valeur);
      AVariable.Ajouter(nom, valeur);
    }
    return;
  }
  FValeurOptions.Ajouter(APath, TypeValeurProp(&AVariable));
  FValeursParDefaut.Ajouter(APath, TypeValeurProp(const_cast<TProprietes*>(&ADefaut)));
  Info(APath, ADescription);
}

void TOptionsWrapper::BindEnum(const Chaine& APath, uint8_t& AVariable, TypeModeLiaison AMode,
                               const TTypeInfo& ATypeEnum, const Chaine& ADescription, const uint8_t& ADefaut) {
  if (AMode == mlValidWrapper) {
    FValeurOptions.LierEnum(APath, AVariable, sLire);
    return;
  }
  FValeurOptions.LierEnum(APath, AVariable, sEcrire);
  uint8_t defaut = ADefaut;
  FValeursParDefaut.LierEnum(APath, defaut, sEcrire);
  TAutreInfo& info = Info(APath, ADescription);
  info.StrDuType = ATypeEnum.Nom;
  RemplirNoms(info.ListeEnum, &ATypeEnum);
}

void TOptionsWrapper::BindSet(const Chaine& APath, void* AVariable, TypeModeLiaison AMode, const TTypeInfo* ATypeSet,
                              int32_t ATaille, const Chaine& ADescription, const void* ADefaut) {
  if (AMode == mlValidWrapper) {
    FValeurOptions.LierSet(APath, AVariable, ATaille, sLire);
    return;
  }
  FValeurOptions.LierSet(APath, AVariable, ATaille, sEcrire);
  FValeursParDefaut.AjouterSet(APath, ADefaut, ATaille);
  TAutreInfo& info = Info(APath, ADescription);
  if (ATypeSet != nullptr) {
    info.StrDuType = ATypeSet->Nom;
    RemplirNoms(info.ListeEnum, ATypeSet->TypeElement);
  }
}

void TOptionsWrapper::BindSet(const Chaine& APath, void* AVariable, TypeModeLiaison AMode, int32_t ATaille,
                              const Chaine& ADescription, const void* ADefaut) {
  BindSet(APath, AVariable, AMode, nullptr, ATaille, ADescription, ADefaut);
}

void TOptionsWrapper::AddSubTree(const Chaine& APath) {
  if (!FValeurOptions.ProprieteExiste(APath))
    FValeurOptions.Ajouter(APath, TypeValeurProp(static_cast<TProprietes*>(nullptr)));
  if (!FValeursParDefaut.ProprieteExiste(APath))
    FValeursParDefaut.Ajouter(APath, TypeValeurProp(static_cast<TProprietes*>(nullptr)));
}

void TOptionsWrapper::Vider() {
  FValeurOptions.Vider();
  FValeursParDefaut.Vider();
  FAutresInfos.clear();
}

void TOptionsWrapper::Initialiser() {
  Vider();
  BindOptions(mlInitWrapper);
}

void TOptionsWrapper::Valider() { BindOptions(mlValidWrapper); }

Chaine TOptionsWrapper::FichierSauvegarde() const {
  return DisqueVolumeInformations::RepertoireApplication() + FNomOptions + u".xml";
}

void TOptionsWrapper::FromFile() {
  const Chaine fichier = FichierSauvegarde();
  if (!TFile::Exists(fichier)) return;
  if (GConfirmerLecture != nullptr) {
    const Chaine question = Format(LoadResString(rsQuestionLectureOptions), {Chaine(ClassType()->Nom)});
    if (!GConfirmerLecture(question)) return;
  } else {
    IncidentsConfiguration::Signaler(Format(LoadResString(rsOptionsLuesSansQuestion), {fichier}));
  }
  try {
    IXMLDocument document = TDocumentXml::Creer();
    document.ChargerFichier(fichier);
    TSauvegardeurXML::LireXML(FValeurOptions, document.ElementDocument());
    Valider();
  } catch (const Exception& E) {
    // Kept for whoever wrote it to see what went wrong; the options keep
    // the values they had.
    Chaine deCote;
    if (MettreFichierDeCote(fichier, deCote))
      IncidentsConfiguration::Signaler(
          Format(LoadResString(rsFichierOptionsIllisible), {fichier, E.Message(), deCote}));
    else
      IncidentsConfiguration::Signaler(Format(LoadResString(rsFichierOptionsIllisibleGarde),
                                              {fichier, E.Message(), SysErrorMessage(GetLastError())}));
  }
}

void TOptionsWrapper::ToFile() {
  const Chaine fichier = FichierSauvegarde();
  try {
    IXMLDocument document = TDocumentXml::Creer();
    document.DefinirDeclaration(u"1.0", u"UTF-8");
    document.SetElementDocument(document.CreerElement(u"Options"));
    TSauvegardeurXML::EcrireXML(FValeurOptions, document.ElementDocument());
    if (!EcrireFichierSur(fichier, document.EnUtf8(), false))
      IncidentsConfiguration::Signaler(
          Format(LoadResString(rsEnregistrementParametresImpossible), {fichier, SysErrorMessage(GetLastError())}));
  } catch (const Exception& E) {
    IncidentsConfiguration::Signaler(
        Format(LoadResString(rsEnregistrementParametresImpossible), {fichier, E.Message()}));
  }
}

void TOptionsWrapper::DeleteFile() { TFile::Delete(FichierSauvegarde()); }

int32_t TOptionsWrapper::GetNbOptions() const {
  int32_t nombre = 0;
  for (auto e = FValeurOptions.GetEnumerator(); e.MoveNext();) ++nombre;
  return nombre;
}

TypeCoupleEnumere TOptionsWrapper::GetOptionNumero(int32_t ANumero) const {
  int32_t numero = 0;
  for (auto e = FValeurOptions.GetEnumerator(); e.MoveNext(); ++numero)
    if (numero == ANumero) return e.GetCurrent();
  throw EExceptionProprieteInexistante(Format(LoadResString(rsIndexProprieteHorsLimites), {ANumero}));
}

Chaine TOptionsWrapper::GetNomOptionNumero(int32_t ANumero) const { return GetOptionNumero(ANumero).PathProp; }

Chaine TOptionsWrapper::GetDescriptionOptionNumero(int32_t ANumero) const {
  const TAutreInfo* info = ChercherInfo(GetNomOptionNumero(ANumero));
  return info != nullptr ? info->Description : Chaine();
}

Chaine TOptionsWrapper::GetTypeOptionNumero(int32_t ANumero) const {
  const TypeCoupleEnumere option = GetOptionNumero(ANumero);
  const TAutreInfo* info = ChercherInfo(option.PathProp);
  if (info != nullptr && !info->StrDuType.empty()) return info->StrDuType;
  return kNomsKinds[option.ValeurProp.TypeProp];
}

Chaine TOptionsWrapper::GetValeurOptionNumero(int32_t ANumero) const {
  const TypeCoupleEnumere option = GetOptionNumero(ANumero);
  const TypeValeurProp& v = option.ValeurProp;
  const TAutreInfo* info = ChercherInfo(option.PathProp);
  const int32_t nombreNoms = info != nullptr ? info->ListeEnum.Count() : 0;
  switch (v.TypeProp) {
    case tvInteger:
      if (nombreNoms > 0 && v.VInteger >= 0 && v.VInteger < nombreNoms) return info->ListeEnum.Element(v.VInteger);
      return IntToStr(v.VInteger);
    case tvCardinal:
      return UIntToStr(v.VCardinal);
    case tvInt64:
      return IntToStr(v.VInt64);
    case tvExtended:
      return FloatToStr(static_cast<double>(v.VExtended));
    case tvString:
      return v.AsString();
    case tvBoolean:
      return v.VBoolean ? u"TRUE" : u"FALSE";
    case tvProprietes:
      return u"...";
    case tvSet: {
      Chaine texte;
      if (nombreNoms == 0) {
        TEncodageSetOf::EncoderSetOfEnCHaine(texte, v.VSet);
        return texte;
      }
      texte = u"[";
      bool premier = true;
      for (int32_t m = 0; m <= 255; ++m) {
        if (!v.VSet.Contient(static_cast<uint8_t>(m))) continue;
        if (!premier) texte += u", ";
        premier = false;
        texte += m < nombreNoms ? info->ListeEnum.Element(m) : IntToStr(m);
      }
      return texte + u"]";
    }
    case tvBlob:
      return u"Blob";
    case tvTDateTime:
      return DateToStr(v.VTDateTime);
  }
  return Chaine();
}

bool TOptionsWrapper::EstValeurParDefautOptionNumero(int32_t ANumero) const {
  const TypeCoupleEnumere option = GetOptionNumero(ANumero);
  return ValeursEgales(option.ValeurProp, FValeursParDefaut.GetAvecException(option.PathProp));
}

bool TOptionsWrapper::EditerOptionNumero(int32_t ANumero, void* AParent) {
  const TypeCoupleEnumere option = GetOptionNumero(ANumero);
  if (option.ValeurProp.TypeProp == tvBoolean) {
    FValeurOptions.Affecter(option.PathProp, !option.ValeurProp.VBoolean);
    return true;
  }
  if (FOptionSaisiesDiverses == nullptr) return true;
  TypeValeurProp valeur = option.ValeurProp;
  const TAutreInfo* info = ChercherInfo(option.PathProp);
  const TypeListeString noms = info != nullptr ? info->ListeEnum : TypeListeString();
  const Chaine titre = Format(LoadResString(rsModificationOption), {option.PathProp, GetTypeOptionNumero(ANumero)});
  if (FOptionSaisiesDiverses->SaisirValeur(valeur, titre, noms, AParent))
    FValeurOptions.Affecter(option.PathProp, valeur);
  return true;
}

bool TOptionsWrapper::AffecterValeurParDefautAOptionNumero(int32_t ANumero) {
  const Chaine chemin = GetNomOptionNumero(ANumero);
  FValeurOptions.Affecter(chemin, FValeursParDefaut.GetAvecException(chemin));
  return true;
}

// -------------------------------------------------------- TOptionsWrapperRTTI

TOptionsWrapperRTTI::TOptionsWrapperRTTI(const TTypeInfo& ATypeRecord) : FTypeRecord(ATypeRecord) {}

TOptionsWrapperRTTI::~TOptionsWrapperRTTI() {
  if (FOptionsDef) FinaliserValeur(FOptionsDef.get(), FTypeRecord);
}

void TOptionsWrapperRTTI::Attacher(void* AAddrGlobale, const void* ADefaut) {
  FAddrGlobale = AAddrGlobale;
  const size_t blocs =
      (static_cast<size_t>(FTypeRecord.Taille) + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t);
  FOptionsDef = std::make_unique<std::max_align_t[]>(blocs);
  InitialiserValeur(FOptionsDef.get(), FTypeRecord);
  CopierValeur(ADefaut, FOptionsDef.get(), FTypeRecord);
  LireDeclaration(&FTypeRecord, DeclNomOptions::StaticClass(), FNomOptions);
  FOpts.clear();
  Parcourir(FTypeRecord, Chaine(), 0);
}

void TOptionsWrapperRTTI::Parcourir(const TTypeInfo& AType, const Chaine& APrefixe, int32_t AOffset) {
  for (int32_t i = 0; i < AType.NombreChamps; ++i) {
    const TChampTypeInfo& champ = AType.Champs[i];
    if (champ.Type == nullptr) continue;
    TypeInfoOpt option;
    if (LireDeclaration(champ.Type, DeclOption::StaticClass(), option.Descr)) {
      option.Name = APrefixe + champ.Nom;
      option.Offset = AOffset + champ.Offset;
      option.Taille = champ.Type->Taille;
      option.TypeInf = champ.Type;
      FOpts.push_back(std::move(option));
    } else if (champ.Type->Kind == tkRecord) {
      Parcourir(*champ.Type, APrefixe + champ.Nom + u".", AOffset + champ.Offset);
    }
  }
}

void TOptionsWrapperRTTI::BindOptions(TypeModeLiaison AMode) {
  auto* global = static_cast<uint8_t*>(FAddrGlobale);
  auto* defauts = reinterpret_cast<uint8_t*>(FOptionsDef.get());
  for (const TypeInfoOpt& option : FOpts) {
    void* variable = global + option.Offset;
    const void* defaut = defauts + option.Offset;
    const TTypeInfo& type = *option.TypeInf;
    if (type.Kind == tkEnumeration && type.NomsValeurs == Boolean_NomsValeurs)
      Bind(option.Name, *static_cast<Boolean*>(variable), AMode, option.Descr, *static_cast<const Boolean*>(defaut));
    else if (type.Kind == tkInteger && type.TypeOrdinal == otULong)
      Bind(option.Name, *static_cast<uint32_t*>(variable), AMode, option.Descr, *static_cast<const uint32_t*>(defaut));
    else if (type.Kind == tkInteger && type.TypeOrdinal == otSLong)
      Bind(option.Name, *static_cast<int32_t*>(variable), AMode, option.Descr, *static_cast<const int32_t*>(defaut));
    else if (type.Kind == tkUString || type.Kind == tkWString)
      Bind(option.Name, *static_cast<Chaine*>(variable), AMode, option.Descr, *static_cast<const Chaine*>(defaut));
    else if (type.Kind == tkEnumeration && type.Taille == 1)
      BindEnum(option.Name, *static_cast<uint8_t*>(variable), AMode, type, option.Descr,
               *static_cast<const uint8_t*>(defaut));
    else if (type.Kind == tkSet)
      BindSet(option.Name, variable, AMode, &type, type.Taille, option.Descr, defaut);
  }
}

void TOptionsWrapperRTTI::Valider() {
  const size_t blocs =
      (static_cast<size_t>(FTypeRecord.Taille) + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t);
  auto avant = std::make_unique<std::max_align_t[]>(blocs);
  InitialiserValeur(avant.get(), FTypeRecord);
  CopierValeur(FAddrGlobale, avant.get(), FTypeRecord);
  try {
    TOptionsWrapper::Valider();
  } catch (...) {
    // Rethrown below: only the record is put back first.
    CopierValeur(avant.get(), FAddrGlobale, FTypeRecord);
    FinaliserValeur(avant.get(), FTypeRecord);
    throw;
  }
  FinaliserValeur(avant.get(), FTypeRecord);
}

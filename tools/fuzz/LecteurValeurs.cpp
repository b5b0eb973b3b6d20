#include "tools/fuzz/LecteurValeurs.h"

#include <memory>

#include "foundation/BinaryFormatter.h"
#include "foundation/FormatsSerialisation.h"
#include "foundation/Interface.h"
#include "platform/Ensemble.h"
#include "platform/Flux.h"
#include "platform/TypeInfo.h"

namespace LecteurValeurs {

namespace {

// Value types of every kind the binary formatter reads by type information.
enum TypeCouleurLV : uint8_t { clvRouge, clvVert, clvBleu };
MK_TYPEINFO_ENUMERATION(TypeCouleurLV, u"clvRouge", u"clvVert", u"clvBleu");
using TypeEnsembleLV = TEnsemble<int, 3, 60>;
MK_TYPEINFO_ENSEMBLE(TypeEnsembleLV, nullptr);
using TypeEntiersLV = std::vector<int32_t>;
MK_TYPEINFO_TABLEAU_DYNAMIQUE(TypeEntiersLV, &TypeInfo_Integer);
using TypeTextesLV = std::vector<Chaine>;
MK_TYPEINFO_TABLEAU_DYNAMIQUE(TypeTextesLV, &TypeInfo_String);
struct TypePointLV {
  int32_t X;
  Chaine Nom;
  double Valeur;
};
MK_TYPEINFO_RECORD(TypePointLV, MK_CHAMP(TypePointLV, X, &TypeInfo_Integer),
                   MK_CHAMP(TypePointLV, Nom, &TypeInfo_String), MK_CHAMP(TypePointLV, Valeur, &TypeInfo_Double));

void LireUne(IFormatter* f, uint8_t ACode, TypeClasseFormatSerialisation AFormat) {
  switch (static_cast<CodeLecture>(ACode % clCount)) {
    case clBoolean: {
      Boolean v{};
      f->ReadBoolean(v);
      break;
    }
    case clChar: {
      Char v{};
      f->ReadChar(v);
      break;
    }
    case clShortInt: {
      int8_t v{};
      f->ReadShortInt(v);
      break;
    }
    case clSmallInt: {
      int16_t v{};
      f->ReadSmallInt(v);
      break;
    }
    case clLongInt: {
      int32_t v{};
      f->ReadLongInt(v);
      break;
    }
    case clInt64: {
      int64_t v{};
      f->ReadInt64(v);
      break;
    }
    case clByte: {
      uint8_t v{};
      f->ReadByte(v);
      break;
    }
    case clWord: {
      uint16_t v{};
      f->ReadWord(v);
      break;
    }
    case clLongWord: {
      uint32_t v{};
      f->ReadLongWord(v);
      break;
    }
    case clSingle: {
      float v{};
      f->ReadSingle(v);
      break;
    }
    case clDouble: {
      double v{};
      f->ReadDouble(v);
      break;
    }
    case clExtended: {
      Extended v{};
      f->ReadExtended(v);
      break;
    }
    case clDateTime: {
      TDateTime v{};
      f->ReadDateTime(v);
      break;
    }
    case clString: {
      Chaine v;
      f->ReadString(v);
      break;
    }
    case clClass: {
      TClass v = nullptr;
      f->ReadClass(v);
      break;
    }
    case clGUID: {
      TGUID v{};
      f->ReadGUID(v);
      break;
    }
    case clStream: {
      if (const IPtr<IBinaryFormatter> binaire = Supports<IBinaryFormatter>(f)) {
        TMemoryStream destination;
        binaire->ReadStream(&destination);
      }
      break;
    }
    case clObjetReference: {
      IPtr<IInterface> objet;
      f->ReadObject(AFormat, objet);
      break;
    }
    case clObjetPossede: {
      // The caller owns what this form answers.
      std::unique_ptr<TObject> objet(f->ReadObject(AFormat));
      break;
    }
    case clDebutSection:
      f->BeginReadSection(u"SECTION");
      break;
    case clFinSection:
      f->EndReadSection();
      break;
    case clEnumeration: {
      TypeCouleurLV v{};
      f->Read(&v, &TypeInfo_TypeCouleurLV);
      break;
    }
    case clEnsemble: {
      TypeEnsembleLV v;
      f->Read(&v, &TypeInfo_TypeEnsembleLV);
      break;
    }
    case clTableauEntiers: {
      TypeEntiersLV v;
      f->Read(&v, &TypeInfo_TypeEntiersLV);
      break;
    }
    case clTableauTextes: {
      TypeTextesLV v;
      f->Read(&v, &TypeInfo_TypeTextesLV);
      break;
    }
    case clRecord: {
      TypePointLV v{};
      f->Read(&v, &TypeInfo_TypePointLV);
      break;
    }
    case clBuffer8: {
      uint8_t v[8];
      f->ReadBuffer(v, sizeof v);
      break;
    }
    case clCount:
      break;
  }
}

}  // namespace

bool Decouper(const uint8_t* AOctets, size_t ATaille, Entree& AEntree) {
  if (ATaille < 2) return false;
  const size_t nombre = AOctets[1];
  if (ATaille < 2 + nombre) return false;
  AEntree.AvecTaille = (AOctets[0] & 1) != 0;
  AEntree.LeverExceptions = (AOctets[0] & 2) != 0;
  AEntree.Format = static_cast<uint8_t>((AOctets[0] >> 2) & 7);
  AEntree.Lectures.assign(AOctets + 2, AOctets + 2 + nombre);
  AEntree.Flux.assign(AOctets + 2 + nombre, AOctets + ATaille);
  return true;
}

std::vector<uint8_t> Assembler(const Entree& AEntree) {
  std::vector<uint8_t> octets;
  octets.push_back(static_cast<uint8_t>((AEntree.AvecTaille ? 1 : 0) | (AEntree.LeverExceptions ? 2 : 0) |
                                        ((AEntree.Format & 7) << 2)));
  octets.push_back(static_cast<uint8_t>(AEntree.Lectures.size()));
  octets.insert(octets.end(), AEntree.Lectures.begin(), AEntree.Lectures.end());
  octets.insert(octets.end(), AEntree.Flux.begin(), AEntree.Flux.end());
  return octets;
}

TypeClasseFormatSerialisation FormatDeCode(uint8_t ACode) {
  static const TypeClasseFormatSerialisation kFormats[] = {
      TFSComplet::Classe(),
      TFSElements::Classe(),
      TFSModeRequete::Classe(),
      TFSModeReponse::Classe(),
      TFSFichierCommandes::Classe(),
      TFSFichierCommandesPlusFormat::Classe(),
      TFSFichierCommandesAvantArticleNetXiSerialise::Classe(),
      TFSTraceInfoInvocation::Classe(),
  };
  return kFormats[ACode % (sizeof kFormats / sizeof kFormats[0])];
}

void Lire(IFormatter* AFormatter, const Entree& AEntree) {
  const TypeClasseFormatSerialisation format = FormatDeCode(AEntree.Format);
  for (uint8_t code : AEntree.Lectures) LireUne(AFormatter, code, format);
}

}  // namespace LecteurValeurs

#include "link/ReceptionMessages.h"

#include <cstdint>
#include <exception>
#include <new>
#include <utility>

#include "foundation/CryptographieMS.h"
#include "foundation/TraceSimple.h"
#include "link/RessourcesLien.h"
#include "platform/CompressionZlib.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/Ressources.h"

namespace {

// The message of a plain frame's data.
TypeMessageOrdre DecompresserMessageTrame(const uint8_t* ADonnees, size_t ATaille,
                                          const TypeParametresReception& AParametres) {
  const TypeOctets message = DecompresserZlib(ADonnees, ATaille, AParametres.TailleMaxMessage);
  return TrameReseau::LireMessage(message.data(), message.size());
}

// The message of an enciphered frame's block: its plaintext is a whole plain
// frame, of which only the size is read from the header.
TypeMessageOrdre DechiffrerMessageTrame(const uint8_t* ABloc, int32_t ATaille, const TypeParametresChiffrement& AReception,
                                        const TypeParametresReception& AParametres) {
  TypeOctets trame;
  // A block that fails its checks would put the replies out of step: the
  // frame fails like any other undecodable one.
  if (!ChiffrementTrame::DechiffrerTrame(ABloc, ATaille, AReception, trame)) LeverEchecChiffrementTaille();
  if (trame.size() < static_cast<size_t>(TailleEnteteTrame))
    throw Exception(LoadResString(rsLienTailleErronee));
  const int32_t taille = OctetsReseau::LireEntier(&trame[2]);
  if (taille < 0 || static_cast<size_t>(taille) > trame.size() - TailleEnteteTrame)
    throw Exception(LoadResString(rsLienTailleErronee));
  return DecompresserMessageTrame(&trame[TailleEnteteTrame], static_cast<size_t>(taille), AParametres);
}

Chaine RapportDecodageTrame(const Chaine& AMessage) {
  return Format(LoadResString(rsLienExceptionDecodageOrdre), {AMessage});
}

uint64_t AdresseComposantTrace(const IComposantMessages& AComposant) {
  return reinterpret_cast<uintptr_t>(dynamic_cast<const void*>(&AComposant));
}

}  // namespace

namespace ReceptionMessages {

TypeResultatDecodage DecoderTrame(TBufferDynamique& AFile, const TypeParametresChiffrement& AReception,
                                  const TypeParametresReception& AParametres, TypeMessageOrdre& AMessage,
                                  Chaine& ARapport) {
  AFile.Sauver();
  uint8_t version = 0;
  uint8_t format = 0;
  uint8_t octetsTaille[4];
  if (!AFile.Get(&version, 1)) {
    AFile.Restaurer();
    return RDT_Attente;
  }
  if (version != VersionProtocole) {
    AFile.Clear();
    ARapport = Format(LoadResString(rsLienVersionNonSupportee), {int(version)});
    return RDT_Erreur;
  }
  if (!AFile.Get(&format, 1)) {
    AFile.Restaurer();
    return RDT_Attente;
  }
  if (format > FormatTrameChiffree) {
    AFile.Clear();
    ARapport = Format(LoadResString(rsLienFormatInconnu), {int(format)});
    return RDT_Erreur;
  }
  const bool receptionChiffree = AReception.Mode == ModeChiffrementChiffre;
  if (format != FormatTrameChiffree && receptionChiffree && !AParametres.AccepterTramesClairesSurReceptionChiffree) {
    // A plain frame would bypass the cipher's checks.
    AFile.Clear();
    ARapport = Format(LoadResString(rsLienTrameClaireRefusee), {int(format)});
    return RDT_Erreur;
  }
  if (!AFile.Get(octetsTaille, 4)) {
    AFile.Restaurer();
    return RDT_Attente;
  }
  const int32_t taille = OctetsReseau::LireEntier(octetsTaille);
  if (taille < 0 || taille > TailleMaxTrame) {
    AFile.Clear();
    ARapport = RapportDecodageTrame(LoadResString(rsLienTailleErronee));
    return RDT_Erreur;
  }
  if (AFile.GetSize() < static_cast<uint64_t>(taille)) {
    AFile.Restaurer();
    return RDT_Attente;
  }
  try {
    TypeOctets donnees(static_cast<size_t>(taille));
    AFile.Get(donnees.data(), taille);
    // From here the frame is consumed, whatever its data hold.
    AFile.ReInitSauvegarde();
    if (format == FormatTrameChiffree) {
      if (!receptionChiffree) {
        AMessage = TypeMessageOrdre{};
        return RDT_Ignore;
      }
      AMessage = DechiffrerMessageTrame(donnees.data(), taille, AReception, AParametres);
      return RDT_Message;
    }
    AMessage = DecompresserMessageTrame(donnees.data(), donnees.size(), AParametres);
    return RDT_Message;
  } catch (const std::bad_alloc&) {
    AFile.Clear();
    throw;
  } catch (const EOutOfMemory&) {
    AFile.Clear();
    throw;
  } catch (const Exception& e) {
    AFile.Clear();
    ARapport = RapportDecodageTrame(e.Message());
    return RDT_Erreur;
  } catch (const std::exception& e) {
    AFile.Clear();
    ARapport = RapportDecodageTrame(DepuisUtf8(e.what()));
    return RDT_Erreur;
  }
}

bool TraiterOrdreReseau(IComposantMessages& AComposant, const TXiOrdreReseau& AOrdres,
                        const TSockAddrIn& AAdresseDistant, const Chaine& ANomDistant,
                        const TypeInfosEchange& AInfosEchange, uint32_t AOrdreId, const uint8_t* AParametre,
                        uint32_t ATaille) {
  AComposant.AvantTraitementOrdre(AAdresseDistant, AInfosEchange, AOrdreId);
  if (AOrdreId == 0) {
    // Code 0 without payload keeps a connection alive, or stands for a
    // frame that carried nothing for this reception.
    if (ATaille != 0)
      AComposant.SignalerMauvaisFormat(AAdresseDistant, ANomDistant,
                                       Format(LoadResString(rsLienOrdreReseauNonTrouve), {0}));
    return true;
  }
  const TypeOrdreReseau* ordre = AOrdres.TrouverOrdre(AOrdreId);
  if (ordre == nullptr) {
    AComposant.SignalerMauvaisFormat(AAdresseDistant, ANomDistant,
                                     Format(LoadResString(rsLienOrdreReseauNonTrouveHexa), {AOrdreId}));
    return true;
  }
  TTraceSimple::FormatterEtTracer(u"Reseau", u"TCommunicationIp(%x, %s/#%d).TraiterOrdreReseau (Ordre : %s(%x)) !",
                                  {AdresseComposantTrace(AComposant), AComposant.NomProtocole(),
                                   AInfosEchange.IdentConnexion, ordre->Nom, AOrdreId},
                                  9);
  if (ATaille < ordre->TailleMin || ATaille > ordre->TailleMax) {
    AComposant.SignalerMauvaisFormat(
        AAdresseDistant, ANomDistant,
        Format(LoadResString(rsLienTailleErroneePourOrdre),
               {ATaille, ordre->TailleMin, ordre->TailleMax, ordre->Nom, AOrdreId}));
    return true;
  }
  if (!ordre->TraitementOrdre) return false;
  try {
    return ordre->TraitementOrdre(AAdresseDistant, AInfosEchange, AOrdreId, AParametre, ATaille);
  } catch (const Exception&) {
    // Swallowed on purpose: the handler reports what it must, and its
    // failure stops the reading loop with the frames after it queued.
    return false;
  }
}

TypeIssueReception TraiterDonneesRecues(IComposantMessages& AComposant, const TXiOrdreReseau& AOrdres,
                                        const TypeParametresReception& AParametres, TBufferDynamique& AFile,
                                        const TSockAddrIn& AAdresseDistant, const Chaine& ANomDistant,
                                        const TLectureParametresReception& AReception) {
  if (AFile.GetSize() > AParametres.TailleMaxFileReception) {
    const uint64_t enAttente = AFile.GetSize();
    AFile.Clear();
    AComposant.SignalerMauvaisFormat(
        AAdresseDistant, ANomDistant,
        Format(LoadResString(rsLienFileReceptionSaturee),
               {static_cast<unsigned long long>(enAttente),
                static_cast<unsigned long long>(AParametres.TailleMaxFileReception)}));
    return IR_Rupture;
  }
  while (AComposant.ComposantActif()) {
    TypeMessageOrdre message;
    Chaine rapport;
    switch (DecoderTrame(AFile, AReception(), AParametres, message, rapport)) {
      case RDT_Attente:
        return IR_Attente;
      case RDT_Erreur:
        AComposant.SignalerMauvaisFormat(AAdresseDistant, ANomDistant, rapport);
        return IR_Rupture;
      case RDT_Message:
      case RDT_Ignore:
        break;
    }
    if (!TraiterOrdreReseau(AComposant, AOrdres, AAdresseDistant, ANomDistant, message.InfosEchange, message.OrdreID,
                            message.Parametre.data(), static_cast<uint32_t>(message.Parametre.size())))
      return IR_Arret;
  }
  return IR_Arret;
}

TypeIssueReception TraiterDonneesRecues(IComposantMessages& AComposant, const TXiOrdreReseau& AOrdres,
                                        const TypeParametresReception& AParametres, TBufferDynamique& AFile,
                                        const TSockAddrIn& AAdresseDistant, const Chaine& ANomDistant,
                                        const TypeParametresChiffrement& AReception) {
  return TraiterDonneesRecues(AComposant, AOrdres, AParametres, AFile, AAdresseDistant, ANomDistant,
                              [&AReception] { return AReception; });
}

}  // namespace ReceptionMessages

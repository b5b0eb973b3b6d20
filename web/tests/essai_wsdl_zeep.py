"""Loads the ENT web service's description as a partner's SOAP client does
(python3-zeep) and prints, one a line, the address of the port and each
operation of its binding with its SOAPAction, then "FIN".
Argument: the description's URL."""
import sys

import zeep

client = zeep.Client(wsdl=sys.argv[1])
for service in client.wsdl.services.values():
    for port in service.ports.values():
        print("ADRESSE", port.binding_options["address"])
        for nom, operation in sorted(port.binding._operations.items()):
            print("OPERATION", nom, operation.soapaction)
print("FIN")
sys.stdout.flush()

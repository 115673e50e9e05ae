/*
 * Recognises monitored frames and builds the two requests, each a bare header without data.
 */
#include "host/CvnFrameHeader.h"

#include <cstring>

bool CvnIsMonitoredKind(std::uint16_t kind)
{
    return kind == kCvnMonitoredI || kind == kCvnMonitoredS || kind == kCvnMonitoredT ||
           kind == kCvnMonitoredU;
}

CvnFrameHeader CvnPortInfoRequest()
{
    CvnFrameHeader request = {};
    request.kind = kCvnPortInfo;
    return request;
}

CvnFrameHeader CvnMonitoringRequest()
{
    CvnFrameHeader request = {};
    request.kind = kCvnMonitoringOn;
    // The text and its NUL take 5 of 10 bytes; the rest stays zero.
    std::strcpy(request.callFrom, "TEST");
    std::strcpy(request.callTo, "TEST");
    return request;
}
